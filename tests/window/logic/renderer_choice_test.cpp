/*
 * Feeds a table of OpenGL renderer strings to RendererChoice::NamesSoftwareRasteriser and checks
 * which ones it calls software rasterisers.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/sdl/RendererChoice.h"

namespace {

using engine::sdl::RendererChoice;

TEST(RendererChoice, TellsAProcessorsRasteriserFromAGraphicsCard) {
  struct Case {
    std::string_view glRenderer;
    bool software;
  };
  // The Radeon string contains "LLVM 15.0.6" just as the llvmpipe one does, yet must give false,
  // so matching on LLVM alone would break.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"GDI Generic", true},
      {"Apple Software Renderer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},  // not OpenGL at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(RendererChoice::NamesSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
