/*
 * Builds the reseed's interface once and hands its pieces to a ReseedManager. The manager is
 * created first, since the opening control's listener captures it and its pointer fields collect
 * the objects made afterwards. A tap on that control asks the manager to prompt the window; the
 * window's confirm button starts the reseed and then closes the pop-up, and its cancel button only
 * closes it. The figures are created empty here, and no amount is worked out in this code.
 */
#include "progress/ReseedWindow.h"

#include "platform/Button.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupFactory.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

constexpr float kFrameWidth = 460;
constexpr const char* kPicture = "sprites/rewards/reseed.png";
constexpr const char* kExplanation =
    "The grove falls back to a fifth of its waves. Souls, rituals and gear levels begin "
    "again; ingots, seeds, relics and permanent levels stay.";

// The soul colour at 85% opacity, for the captions and the dividing rule.
const Color kLabel = Color{palette::kSoul.r, palette::kSoul.g, palette::kSoul.b, 0.85f};

struct AmountRow {
  engine::Text* count;
  engine::Text* ingots;
};

// A one-line text that shrinks into its box: the figures grow with the run.
engine::Text& Figure(GameObject& frame, const char* name, float x, float y, float width,
                     float height, float size, Color color, TextAlignment alignment) {
  return ui::AddLabel(ui::Place(frame, name, x, y, width, height), "", size, color, alignment);
}

// A label, the figure it counts and what that pays, across the frame, each
// in a column of its own.
AmountRow AddAmountRow(GameObject& frame, const char* label, const char* countName,
                       const char* ingotsName, float y) {
  // The label's object name derives from its figure's, so stageNumberText sits beside
  // stageNumberTextLabel. The joined string is a temporary that ends with this statement.
  Figure(frame, (std::string(countName) + "Label").c_str(), 34, y, 116, 40, 22, kLabel,
         TextAlignment::Left)
      .text = label;
  engine::Text& count =
      Figure(frame, countName, 156, y, 76, 40, 24, palette::kParchment, TextAlignment::Left);
  // The columns span 34 to 150, 156 to 232 and 238 to 426; the last ends 34 short of the frame's
  // 460, matching the left margin.
  engine::Text& ingots =
      Figure(frame, ingotsName, 238, y, 188, 40, 20, palette::kGold, TextAlignment::Right);
  return {&count, &ingots};
}

// The control over the sky of the battlefield, clear of the header and of
// the hero's band.
GameObject& AddOpenControl(GameObject& layer, ReseedManager& manager) {
  GameObject& holder = ui::Place(layer, "reseedControl", 170, 124, 200, 52);
  auto& effects = holder.AddComponent<engine::AudioSource>();
  // The audio source sits on the holder, which stays active while the button itself is hidden.
  GameObject& control =
      ui::AddLabelledButton(holder, "reseedButton", 0, 0, 200, 52, "Reseed", effects,
                            [&manager] { manager.PromptReseedWindow(); });
  control.GetComponentInChildren<engine::Text>()->color = palette::kGold;
  control.SetActive(false);
  return control;
}

}  // namespace

ReseedManager& BuildReseed(engine::Scene& scene, GameObject* controls) {
  auto& manager = scene.CreateObject("ReseedManager").AddComponent<ReseedManager>();
  // A canvas of its own is created only when no control layer was passed in.
  manager.openControl = &AddOpenControl(
      controls != nullptr ? *controls : ui::Canvas(scene, "reseedControls"), manager);
  GameObject& canvas = ui::Canvas(scene, "reseed");
  const ui::PopupParts window =
      ui::AddPopup(canvas, "reseedWindow", 40, 190, kFrameWidth, 580, "Reseed the Grove");
  // The parts are references, so these addresses stay good after the local `window` is gone.
  manager.reseedWindow = &window.window;
  manager.reseedFadePanel = window.window.GetComponent<engine::Image>();

  GameObject& frame = window.frame;
  // Centred: 460 / 2 - 32 puts the 64-wide picture at 198 to 262.
  GameObject& picture = ui::Place(frame, "reseedImage", kFrameWidth / 2 - 32, 66, 64, 64);
  manager.reseedImage = &ui::AddImage(picture, kPicture, Color::White());
  manager.reseedImage->raycastTarget = false;
  ui::AddLine(frame, "reseedExplanation", 34, 134, kFrameWidth - 68, 100, kExplanation, 19,
              palette::kParchment, TextAlignment::Center, true);

  // Rows 40 high start 50 apart, and the last ends at 380, above the rule at 392.
  const AmountRow stage = AddAmountRow(frame, "Wave", "stageNumberText", "stageIngotsText", 240);
  const AmountRow kills = AddAmountRow(frame, "Kills", "killsNumberText", "killsIngotsText", 290);
  const AmountRow relic =
      AddAmountRow(frame, "Relic bonus", "artifactIncreaseText", "artifactIngotsText", 340);
  manager.stageNumberText = stage.count;
  manager.stageIngotsText = stage.ingots;
  manager.killsNumberText = kills.count;
  manager.killsIngotsText = kills.ingots;
  manager.artifactIncreaseText = relic.count;
  manager.artifactIngotsText = relic.ingots;

  ui::AddImage(ui::Place(frame, "reseedRule", 34, 392, kFrameWidth - 68, 2), "", kLabel)
      .raycastTarget = false;
  manager.finalText =
      &Figure(frame, "finalText", 34, 404, 192, 48, 26, palette::kParchment, TextAlignment::Left);
  manager.finalText->bold = true;
  ui::AddImage(ui::Place(frame, "finalIngotsIcon", 232, 410, 36, 36), shell::kIngotsIcon,
               Color::White())
      .raycastTarget = false;
  manager.finalIngotsText = &Figure(frame, "finalIngotsText", 272, 404, 154, 48, 30, palette::kGold,
                                    TextAlignment::Right);
  manager.finalIngotsText->bold = true;

  // The listeners capture the pop-up component itself through this reference; capturing the local
  // `window` by reference would dangle once the function returns.
  PopupWindow& popup = window.popup;
  manager.cancelButton =
      &ui::AddLabelledButton(frame, "reseedCancel", 40, 470, 170, 56, "Not yet", window.effects,
                             [&popup] { popup.ClosePopupWindow(); });
  manager.reseedButton = &ui::AddLabelledButton(frame, "reseedConfirm", 250, 470, 170, 56, "Reseed",
                                                window.effects, [&manager, &popup] {
                                                  manager.InitializeReseed();
                                                  popup.ClosePopupWindow();
                                                });
  return manager;
}

}  // namespace game
