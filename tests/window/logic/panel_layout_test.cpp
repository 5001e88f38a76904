#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "achievements/AchievementManager.h"
#include "app/GameModules.h"
#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/InventoryDatabase.h"
#include "offline/OfflineManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UiElements.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextRenderer.h"
#include "progress/ReseedManager.h"
#include "rituals/RitualManager.h"
#include "support/TestEngine.h"
#include "ui/InterfaceShell.h"
#include "ui/PopupWindow.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiElement;

// Widths come from glyphs rounded to whole pixels: a hair is not a fault.
constexpr float kTolerance = 0.5f;
// Room a label leaves between its letters and the edge of the picture it is
// drawn on (a button, a tab, a row), so that the letters never touch it.
constexpr float kLabelMargin = 6;

// Amounts of every length a balance or a price comes to: four digits and a
// letter, the last letter, and the widest exponent.
const engine::LargeNumber kAmounts[] = {engine::LargeNumber(450000.0),
                                        engine::LargeNumber(4.44444e44),
                                        engine::LargeNumber(4.44444e299)};

std::string Notations(const engine::LargeNumber& amount) {
  return game::Notations::Notation(amount);
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
         inner.x + inner.width <= outer.x + outer.width + kTolerance &&
         inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
  return out.str();
}

// One text as the window would lay it out.
struct LaidOut {
  const UiElement* element;
  const engine::Text* text;
  engine::sdl::MeasuredText measured;
  Rect ink;  // where its letters are drawn: the block placed in the box, a line's letters tall
};

// Walks the interface the engine shows and measures every text with the
// window's fonts and layout, as drawn at a window's scale.
class LayoutCheck {
 public:
  explicit LayoutCheck(engine::sdl::TextRenderer& texts) : texts_(texts) {}

  // Every fault of the screen as it stands, each on its own line.
  std::vector<std::string> Faults(const engine::Engine& engine, float scale) {
    const std::vector<UiElement> elements = engine::CollectUiElements(engine);
    std::vector<LaidOut> laidOut;
    for (const UiElement& element : elements) {
      const auto* text = element.object->GetComponent<engine::Text>();
      if (text == nullptr || !text->enabled() || text->text.empty() || element.alpha <= 0 ||
          text->color.a <= 0)
        continue;
      if (element.clipped && Intersect(element.rect, element.clip).height <= 0) continue;
      laidOut.push_back(Measure(element, *text, scale));
    }
    std::vector<std::string> faults;
    for (const LaidOut& one : laidOut) CheckBox(one, faults);
    for (std::size_t i = 0; i < laidOut.size(); ++i)
      for (std::size_t j = i + 1; j < laidOut.size(); ++j)
        CheckSiblings(laidOut[i], laidOut[j], faults);
    for (const LaidOut& one : laidOut) CheckPicture(one, elements, faults);
    CheckFrames(elements, laidOut, faults);
    return faults;
  }

 private:
  LaidOut Measure(const UiElement& element, const engine::Text& text, float scale) const {
    engine::DrawCommand command;
    command.kind = engine::DrawKind::Text;
    command.rect = element.rect;
    command.content = text.text;
    command.color = text.color;
    command.fontSize = text.fontSize;
    command.alignment = text.alignment;
    command.bold = text.bold;
    command.wrap = text.wrap;
    command.bestFit = text.bestFit;
    command.minFontSize = text.bestFit ? text.minFontSize : 0;
    LaidOut one{&element, &text, texts_.Measure(command, scale), {}};
    const float lines = static_cast<float>(one.measured.lines.size());
    const float letters = std::min(one.measured.size.y, one.measured.fontSize * lines);
    one.ink = engine::sdl::PlaceBlock(element.rect, one.measured.size.x, letters, text.alignment);
    return one;
  }

  static std::string Name(const LaidOut& one) {
    return PathOf(*one.element->object) + " \"" + one.text->text + "\" (" + Describe(one.ink) +
           " in a box of " + Describe(one.element->rect) + ")";
  }

  // A text keeps to its box: a best-fitting one shrinks into it, a wrapping
  // one breaks into lines that the box is tall enough for, any other fits
  // its width as it stands.
  static void CheckBox(const LaidOut& one, std::vector<std::string>& faults) {
    const Rect& box = one.element->rect;
    if (one.text->bestFit) return;
    if (one.text->wrap && one.measured.lines.size() > 1) {
      if (one.measured.size.y > box.height + kTolerance)
        faults.push_back(Name(one) + ": " + std::to_string(one.measured.lines.size()) +
                         " lines, taller than its box");
      return;
    }
    if (one.measured.size.x > box.width + kTolerance)
      faults.push_back(Name(one) + ": wider than its box");
  }

  static void CheckSiblings(const LaidOut& a, const LaidOut& b, std::vector<std::string>& faults) {
    if (a.element->object->parent() != b.element->object->parent()) return;
    const Rect both = Intersect(a.ink, b.ink);
    if (both.width > kTolerance && both.height > kTolerance)
      faults.push_back(Name(a) + " runs into " + Name(b));
  }

  // A text on a picture of its own (a button's, a tab's) stays clear of the
  // picture's edges.
  static void CheckPicture(const LaidOut& one, const std::vector<UiElement>& elements,
                           std::vector<std::string>& faults) {
    const GameObject* holder = one.element->object;
    if (holder->GetComponent<engine::Image>() == nullptr) holder = holder->parent();
    if (holder == nullptr || holder->GetComponent<engine::Button>() == nullptr) return;
    for (const UiElement& element : elements) {
      if (element.object != holder) continue;
      const float left = one.ink.x - element.rect.x;
      const float right = element.rect.x + element.rect.width - (one.ink.x + one.ink.width);
      if (std::min(left, right) < kLabelMargin - kTolerance)
        faults.push_back(Name(one) + ": touches the edge of " + PathOf(*holder) + " (" +
                         Describe(element.rect) + ")");
    }
  }

  // What a pop-up's frame holds stays inside the border drawn on it; its
  // title sits on the border.
  static void CheckFrames(const std::vector<UiElement>& elements,
                          const std::vector<LaidOut>& laidOut, std::vector<std::string>& faults) {
    for (const UiElement& frame : elements) {
      const GameObject* window = frame.object->parent();
      if (window == nullptr || window->GetComponent<game::PopupWindow>() == nullptr) continue;
      const Rect inner = game::shell::WindowFrameInside(frame.rect);
      for (const UiElement& element : elements) {
        if (&element == &frame || !Within(*element.object, *frame.object)) continue;
        if (element.alpha <= 0) continue;
        const auto* image = element.object->GetComponent<engine::Image>();
        if (image == nullptr || !image->enabled() || image->color.a <= 0) continue;
        const Rect drawn = element.clipped ? Intersect(element.rect, element.clip) : element.rect;
        if (drawn.width <= 0 || drawn.height <= 0) continue;
        if (!Inside(drawn, inner))
          faults.push_back(PathOf(*element.object) + " (" + Describe(drawn) +
                           ") crosses the border of " + PathOf(*frame.object) + " (inside " +
                           Describe(inner) + ")");
      }
      for (const LaidOut& one : laidOut) {
        if (!Within(*one.element->object, *frame.object)) continue;
        if (one.element->rect.y < inner.y) continue;  // a title, on the top of the border
        if (!Inside(one.ink, inner))
          faults.push_back(Name(one) + " crosses the border of " + PathOf(*frame.object));
      }
    }
  }

  static bool Within(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent())
      if (up == &ancestor) return true;
    return false;
  }

  engine::sdl::TextRenderer& texts_;
};

// The whole game scene, every panel and pop-up in turn, in every notation,
// with amounts as large as they come, measured as drawn in a small and a
// large window.
class PanelLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const std::optional<engine::sdl::FontFiles> files = engine::sdl::LocateFonts("", error);
    ASSERT_TRUE(files) << error;
    fonts = engine::sdl::FontSet::Open(*files, error);
    ASSERT_TRUE(fonts) << error;
    texts = std::make_unique<engine::sdl::TextRenderer>(nullptr, *fonts);
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.Frames(3, 0.1f);
    // Something in the inventory, for the comparison window to list and choose.
    const game::RunnerCommands commands = modules.Commands();
    ASSERT_TRUE(commands.at("addItem").run({"addItem", "RootsplitterAxe"}, test.engine(), error))
        << error;
    // Relics worn in every row, for their names, levels and prices.
    auto* relics = game::ArtifactManager::Instance();
    for (const auto& item : game::GameManager::instance->inventoryDatabase->allGameItems) {
      if (relics->currentArtifacts.size() >= relics->artifactDisplays.size()) break;
      if (auto relic = std::dynamic_pointer_cast<game::Artifact>(item->Clone()))
        relics->Equip(relic, nullptr);
    }
    test.Frames(1, 0.1f);
  }
  void TearDown() override { test.Reset(); }

  GameObject& Object(const std::string& name) {
    GameObject* found = test.engine().FindIncludingInactive(name);
    if (found == nullptr) ADD_FAILURE() << "no object " << name;
    return *found;
  }
  void Tap(const std::string& name) {
    Object(name).GetComponent<engine::Button>()->Click();
    test.Frames(2, 0.02f);
  }

  // Every balance and every price as large as the game writes them.
  void GiveAmounts(const engine::LargeNumber& kHuge) {
    game::PlayerInfo& player = game::GameManager::instance->playerInfo;
    player.souls = player.seeds = player.ingots = kHuge;
    for (game::RitualDisplay* row : game::RitualManager::instance->ritualDisplays) {
      row->currentRitualLevel = kHuge;
      row->currentRitualCost = kHuge;
      row->currentRitualIncomeIncrease = kHuge;
      row->currentIncomeAmount = kHuge;
      row->currentUnlockCost = kHuge;
    }
    for (const auto& item : game::EquipmentManager::Instance()->currentEquipment) {
      if (item == nullptr) continue;
      item->tempLevel = item->permaLevel = kHuge;
      item->currentTempUpgradeCost = item->currentPermaUpgradeCost = kHuge;
      item->healthModifier = item->physicalDamageModifier = item->magicDamageModifier = kHuge;
      item->physicalResistModifier = item->magicResistModifier = kHuge;
    }
    for (const auto& relic : game::ArtifactManager::Instance()->currentArtifacts) {
      relic->level = 999999999;
      relic->upgradeCost = kHuge;
    }
    auto* battle = game::BattleManager::instance;
    battle->stageNumber = 46340;
    battle->kills = 2000000000;
    game::GameEvents::notationChanged.Raise();
    test.Frames(2, 0.02f);
  }

  void Check(const std::string& view, std::set<std::string>& seen,
             std::vector<std::string>& report) {
    for (const float scale : {0.75f, 2.0f}) {
      LayoutCheck check(*texts);
      for (const std::string& fault : check.Faults(test.engine(), scale)) {
        if (!seen.insert(fault).second) continue;
        report.push_back(view + " at " + (scale < 1 ? "405x720" : "1080x1920") + ": " + fault);
      }
    }
  }

  app::GameModules modules;
  testing_support::TestEngine test;
  std::unique_ptr<engine::sdl::FontSet> fonts;
  std::unique_ptr<engine::sdl::TextRenderer> texts;
};

TEST_F(PanelLayout, EveryTextKeepsToItsBoxInEveryNotationAndWindowSize) {
  std::set<std::string> seen;
  std::vector<std::string> report;
  for (const char* notation : {"notationLetters", "notationScientific", "notationEngineering"}) {
    Tap("settingsButton");
    Tap(notation);
    Tap("closeButton");
    for (const engine::LargeNumber& amount : kAmounts) {
      GiveAmounts(amount);
      const std::string style = std::string(notation).substr(8) + ", " + Notations(amount);
      for (const char* tab : {"ritualsTab", "equipmentTab", "relicsTab", "shopTab"}) {
        Tap(tab);
        Check(style + ", " + tab, seen, report);
      }
      Tap("settingsButton");
      Check(style + ", settings", seen, report);
      Tap("statisticsButton");
      Check(style + ", statistics", seen, report);
      Tap("statisticsClose");
      Tap("closeButton");

      auto* reseed = test.engine().FindObjectOfType<game::ReseedManager>();
      reseed->canReseed = true;
      reseed->PromptReseedWindow();
      test.Frames(1, 0.02f);
      Check(style + ", reseed", seen, report);
      reseed->reseedWindow->SetActive(false);

      auto* achievements = game::AchievementManager::Instance(test.engine());
      achievements->DisplayAchievementsWindow();
      test.Frames(1, 0.02f);
      Check(style + ", achievements", seen, report);
      achievements->achievementsWindow->SetActive(false);

      // Each worn item's windows, from its row.
      for (int slot = 0; slot < game::kEquipmentSlotCount; ++slot) {
        GameObject* row =
            test.engine().FindIncludingInactive("equipmentRow" + std::to_string(slot));
        if (row == nullptr || !row->activeInHierarchy()) continue;
        Tap("equipmentTab");
        for (const char* button : {"detailsButton", "compareButton"}) {
          row->FindPath(button)->GetComponent<engine::Button>()->Click();
          test.Frames(2, 0.02f);
          // The first item listed, chosen, and the Equip button with it.
          if (GameObject* slot = test.engine().Find("itemSlot0"))
            if (auto* choose = slot->GetComponent<engine::Button>()) choose->Click();
          test.Frames(1, 0.02f);
          Check(style + ", " + row->name() + " " + button, seen, report);
          for (auto* popup : test.engine().FindObjectsOfType<game::PopupWindow>())
            popup->ClosePopupWindow();
          test.Frames(1, 0.02f);
        }
      }

      // The earnings of a long absence.
      auto* offline = test.engine().FindObjectsOfType<game::OfflineManager>(true).front();
      offline->offlineWaveMarch = 2000000000;
      offline->DisplayWindow(amount, engine::TimeSpan::FromSeconds(3600.0 * 99999));
      test.Frames(1, 0.02f);
      Check(style + ", offline earnings", seen, report);
      for (auto* popup : test.engine().FindObjectsOfType<game::PopupWindow>())
        popup->ClosePopupWindow();
      test.Frames(1, 0.02f);

      // Every other pop-up as it opens.
      for (game::PopupWindow* popup : test.engine().FindObjectsOfType<game::PopupWindow>(true)) {
        GameObject& window = popup->gameObject();
        if (window.activeSelf()) continue;
        window.SetActive(true);
        test.Frames(1, 0.02f);
        Check(style + ", " + window.name(), seen, report);
        window.SetActive(false);
        test.Frames(1, 0.02f);
      }
    }
  }
  std::string all;
  for (const std::string& line : report) all += line + "\n";
  EXPECT_TRUE(report.empty()) << report.size() << " texts leave their boxes:\n" << all;
}

}  // namespace
