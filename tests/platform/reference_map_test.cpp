#include <gtest/gtest.h>

#include <array>

#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace {

using engine::GameObject;
using engine::ReferenceMap;

// The map sorts its pairs at the first lookup: pairs added out of address
// order, and pairs added after a lookup, must be found all the same.
TEST(ReferenceMap, FindsEveryCopyWhateverTheOrderOfAdding) {
  std::array<GameObject, 6> originals{GameObject("a"), GameObject("b"), GameObject("c"),
                                      GameObject("d"), GameObject("e"), GameObject("f")};
  std::array<GameObject, 6> copies{GameObject("a'"), GameObject("b'"), GameObject("c'"),
                                   GameObject("d'"), GameObject("e'"), GameObject("f'")};
  ReferenceMap map;
  for (int i : {4, 1, 3, 0}) map.Add(&originals[i], &copies[i]);

  GameObject* reference = &originals[3];
  map.Remap(reference);
  EXPECT_EQ(reference, &copies[3]);

  map.Add(&originals[2], &copies[2]);
  for (int i : {0, 1, 2, 3, 4}) {
    GameObject* r = &originals[i];
    map.Remap(r);
    EXPECT_EQ(r, &copies[i]) << "original " << i;
  }
  // Outside the copy: left as it was.
  GameObject* outside = &originals[5];
  map.Remap(outside);
  EXPECT_EQ(outside, &originals[5]);
  GameObject* none = nullptr;
  map.Remap(none);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
