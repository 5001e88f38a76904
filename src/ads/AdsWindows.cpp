/*
 * Builds the scene objects of the rewarded ads and wires their controls to the components behind
 * them. BuildAds makes the sky controls, offer windows, error window and full-screen break through
 * the helpers above it, and stores what they return in the component that shows or hides it. A tap
 * on a sky control has its component open the offer; the offer's watch control calls back into the
 * component, which asks the ad service for a break. The listeners hold references to these
 * components, so both must live in the same scene.
 */
#include "ads/AdsWindows.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupFactory.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

constexpr const char* kSpeedIcon = "sprites/rewards/speed.png";
constexpr const char* kBreakPicture = "sprites/rewards/reward_break.png";
constexpr float kOfferWidth = 440;

// A round control over the battlefield's sky, at the left.
GameObject& AddSkyControl(GameObject& layer, const char* name, float y, const char* icon,
                          std::function<void()> onTap) {
  // The callers choose only y: at 122 and 186 two controls of 56 leave a gap of 8 between them.
  GameObject& button = ui::Place(layer, name, 12, y, 56, 56);
  ui::AddImage(button, icon, Color::White());
  auto& effects = button.AddComponent<engine::AudioSource>();
  // The click sounds before the action runs. onTap is moved into the listener because the
  // parameter is gone once this function returns, while the audio source sits on the button itself
  // and can be held by reference.
  button.AddComponent<engine::Button>().AddListener([&effects, onTap = std::move(onTap)] {
    Settings::PlayEffect(effects, shell::kClickClip);
    onTap();
  });
  return button;
}

// What sets one offer apart from another. BuildAds fills it by position and every field is a const
// char*, so two swapped entries would still compile; keep the order of the fields and of the lists
// in step. The window's name is also the stem of its children's names, such as
// gameSpeedWindowPicture.
struct Offer {
  const char* window;
  const char* title;
  const char* icon;
  const char* text;
  const char* watch;
  const char* close;
};

// An offer window: its picture and lines, a watch control that shows the
// ad and closes the window when the ad could be shown, and a close control.
GameObject& AddOffer(GameObject& canvas, const Offer& offer, const std::string& placement,
                     std::function<void()> watch) {
  const ui::PopupParts window =
      ui::AddPopup(canvas, offer.window, 50, 280, kOfferWidth, 400, offer.title);
  GameObject& frame = window.frame;
  // Centred in the frame: 440 / 2 - 32 = 188, so the 64 wide picture runs from 188 to 252. It is
  // decoration and stays out of raycasts.
  ui::AddImage(
      ui::Place(frame, std::string(offer.window) + "Picture", kOfferWidth / 2 - 32, 78, 64, 64),
      offer.icon, Color::White())
      .raycastTarget = false;
  ui::AddLine(frame, std::string(offer.window) + "Text", 30, 152, kOfferWidth - 60, 130, offer.text,
              20, palette::kParchment, TextAlignment::Center, true);
  // The local parts struct ends with this function, so the listeners capture this reference to the
  // component and not the struct.
  PopupWindow& popup = window.popup;
  engine::Engine& engine = canvas.scene()->engine();
  // The two controls span 24 to 204 and 236 to 416, which leaves 24 at either side of the 440 wide
  // frame.
  ui::AddLabelledButton(frame, offer.close, 24, 310, 180, 56, "Not now", window.effects,
                        [&popup] { popup.ClosePopupWindow(); });
  // The placement is a copy taken when the window is built, whereas the component reads its own
  // mySurfacingId at the tap; a later change of that field would not reach this listener.
  ui::AddLabelledButton(frame, offer.watch, 236, 310, 180, 56, "Take a break", window.effects,
                        [&popup, &engine, placement, watch = std::move(watch)] {
                          // Asked before watch() runs, since the answer should describe the
                          // service before a show is requested. When it is not ready the window
                          // stays open, and the player can try again or decline.
                          const bool ready = engine.ads().IsReady(placement);
                          watch();
                          if (ready) popup.ClosePopupWindow();
                        });
  return window.window;
}

// Gives the manager its errorText directly but returns the window for the caller to store. The
// text starts empty because the message is written when the window is needed.
GameObject& AddErrorWindow(GameObject& canvas, AdManager& manager) {
  const ui::PopupParts window =
      ui::AddPopup(canvas, "adErrorWindow", 50, 330, kOfferWidth, 300, "Reward");
  manager.errorText = &ui::AddLine(window.frame, "adErrorText", 30, 80, kOfferWidth - 60, 120, "",
                                   22, palette::kParchment, TextAlignment::Center, true);
  PopupWindow& popup = window.popup;
  ui::AddLabelledButton(window.frame, "adErrorClose", 140, 220, 160, 56, "Close", window.effects,
                        [&popup] { popup.ClosePopupWindow(); });
  return window.window;
}

// A calm full screen of our own: what the break is, a countdown, and a way out.
RewardBreakOverlay& AddRewardBreak(engine::Scene& scene) {
  GameObject& root = ui::Canvas(scene, "rewardBreak");
  // The component sits on the root, not on the overlay it hides: its Update has to keep running
  // while the overlay is inactive, as that is where it notices that a break has begun.
  auto& pause = root.AddComponent<RewardBreakOverlay>();
  GameObject& overlay = ui::Fill(root, "rewardBreakOverlay");
  ui::AddImage(overlay, "", palette::kNight);
  ui::AddImage(ui::Place(overlay, "rewardBreakPicture", 222, 220, 96, 96), kBreakPicture,
               Color::White())
      .raycastTarget = false;
  ui::AddLine(overlay, "rewardBreakTitle", 40, 340, 460, 50, "A quiet moment", 34,
              palette::kParchment)
      .bold = true;
  ui::AddLine(overlay, "rewardBreakText", 60, 400, 420, 130,
              "This is the grove's own reward break: nothing plays, nothing is fetched and "
              "nothing is tracked. Your reward follows when the countdown ends.",
              21, palette::kSoul, TextAlignment::Center, true);
  // Left empty here; opening the break writes the first number, 5 for a break of 5 seconds.
  pause.countdownText =
      &ui::AddLine(overlay, "rewardBreakCountdown", 170, 550, 200, 110, "", 84, palette::kGold);
  pause.countdownText->bold = true;
  auto& effects = overlay.AddComponent<engine::AudioSource>();
  ui::AddLabelledButton(overlay, "rewardBreakClose", 190, 720, 160, 56, "Close", effects,
                        [&pause] { pause.Close(); });
  // Hidden until RewardBreakOverlay::Open activates it.
  overlay.SetActive(false);
  pause.overlay = &overlay;
  return pause;
}

}  // namespace

AdParts BuildAds(engine::Scene& scene, GameObject* controls) {
  GameObject& layer = controls != nullptr ? *controls : ui::Canvas(scene, "adControls");
  // Made after the fallback control layer, so that the offer windows lie over the sky controls.
  GameObject& canvas = ui::Canvas(scene, "ads");

  GameObject& speedHolder = scene.CreateObject("GameSpeedButtonHandler");
  auto& speed = speedHolder.AddComponent<GameSpeedButtonHandler>();
  // The listener reads gameSpeedWindow only at the tap, so the control can be made before the
  // window is assigned below.
  GameObject& speedButton = AddSkyControl(layer, "gameSpeedButton", 122, kSpeedIcon,
                                          [&speed] { speed.ShowIncreaseGameSpeedWindow(); });
  speed.gameSpeedWindow =
      &AddOffer(canvas,
                {"gameSpeedWindow", "Quicken the Grove", kSpeedIcon,
                 "Take a short reward break and the grove runs at double speed for 15 minutes. "
                 "Rituals keep their own pace.",
                 "gameSpeedWatch", "gameSpeedClose"},
                speed.mySurfacingId, [&speed] { speed.IncreaseGameSpeedTwo(); });
  // The lookup depends on the frame's name, which begins with the window's name given above;
  // rename them together. The line ends at 266 + 30 = 296, just above the controls at 310.
  speed.boostLeftText =
      &ui::AddLine(*speed.gameSpeedWindow->FindInTree("gameSpeedWindowFrame"), "gameSpeedLeft", 30,
                   266, kOfferWidth - 60, 30, "", 18, palette::kGold, TextAlignment::Center, false);

  // The gift's component stays awake to show and hide its button.
  GameObject& giftHolder = ui::Place(layer, "seedGift", 0, 0, 0, 0);
  auto& seeds = giftHolder.AddComponent<SeedButtonAd>();
  // The holder lies at 0, 0, so the button's position is the same as if it stood directly in the
  // layer.
  GameObject& seedButton = AddSkyControl(giftHolder, "seedButton", 186, shell::kSeedsIcon,
                                         [&seeds] { seeds.SeedRewardButtonClicked(); });
  seedButton.SetActive(false);
  seeds.seedRewardObject = &seedButton;
  seeds.seedRewardWindow =
      &AddOffer(canvas,
                {"seedRewardWindow", "A Gift of Seeds", shell::kSeedsIcon,
                 "Take a short reward break for 100 seeds. The gift grows back every 15 minutes.",
                 "seedWatch", "seedClose"},
                seeds.mySurfacingId, [&seeds] { seeds.ShowSeedRewardAd(); });

  auto& messages = scene.CreateObject("AdManager").AddComponent<AdManager>();
  messages.errorWindow = &AddErrorWindow(canvas, messages);
  GameObject& speedWatch = *speed.gameSpeedWindow->FindInTree("gameSpeedWatch");
  return {speed, seeds, messages, AddRewardBreak(scene), speedButton, speedWatch};
}

}  // namespace game
