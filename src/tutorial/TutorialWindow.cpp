#include "tutorial/TutorialWindow.h"

#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

// From the frame's edge to the accept button.
constexpr float kAcceptMargin = 22;
constexpr float kAcceptWidth = 150;
constexpr float kAcceptHeight = 50;

}  // namespace

TutorialWindowParts BuildTutorialWindow(engine::GameObject& parent, const TutorialContent& content,
                                        const engine::Rect& frame) {
  engine::GameObject& window = ui::Fill(parent, "tutorialWindow");
  // Light enough that what the sentence speaks of can still be seen.
  ui::AddImage(window, "", engine::Color::Black(0.3f));
  const float padding = content.textPadding;
  engine::GameObject& box =
      ui::Place(window, "tutorialFrame", frame.x, frame.y, frame.width, frame.height);
  ui::AddImage(box, content.windowFrame, engine::Color::White());
  engine::Text& sentence =
      ui::AddText(ui::Place(box, "tutorialText", padding, padding, frame.width - 2 * padding,
                            frame.height - padding - kAcceptMargin - kAcceptHeight - 6),
                  "", content.textSize, palette::kParchment, engine::TextAlignment::TopLeft);
  sentence.wrap = true;
  // A long sentence is set smaller rather than run under the accept button.
  sentence.bestFit = true;
  sentence.minFontSize = 16;
  engine::GameObject& accept =
      ui::Place(box, "tutorialAccept", frame.width - kAcceptMargin - kAcceptWidth,
                frame.height - kAcceptMargin - kAcceptHeight + 6, kAcceptWidth, kAcceptHeight);
  ui::AddImage(accept, shell::kButton, engine::Color::White());
  ui::AddText(ui::Fill(accept, "tutorialAcceptLabel"), content.acceptLabel, 24, palette::kGold)
      .bold = true;
  auto& button = accept.AddComponent<engine::Button>();
  window.SetActive(false);
  return {window, button};
}

}  // namespace game
