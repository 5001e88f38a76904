/*
 * Builds the fixed interface of the game scene: music and effects sources, the managers, then one
 * canvas with header, content area, tab bar, layers for other features and the settings window.
 * Each builder fills in pointers that later ones read: the content panels go into the
 * PanelsManager, and the tab bar copies them into its tap handlers, so the content must be built
 * before the bar. The objects a feature may show or hide are gathered in one ScreenParts that
 * starts in the header and is completed on the way. Canvas children made later lie over earlier
 * ones, so the order of creation is also the order of layers.
 */
#include "ui/InterfaceShell.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/PanelGroup.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "ui/AudioManager.h"
#include "ui/BottomButtonContentFitter.h"
#include "ui/BottomButtonsPanel.h"
#include "ui/Palette.h"
#include "ui/PanelsManager.h"
#include "ui/ScreenContainer.h"
#include "ui/SelectionHighlight.h"
#include "ui/Settings.h"
#include "ui/SettingsWindow.h"
#include "ui/UI.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PanelGroup;
using engine::TextAlignment;

// Sprites used by this code alone; those that other windows share, such as the button, are named
// in the shell namespace.
constexpr const char* kHeaderBar = "sprites/ui/shell/header_bar.png";
constexpr const char* kBottomBar = "sprites/ui/shell/bottom_bar.png";
constexpr const char* kContentFrame = "sprites/ui/shell/content_frame.png";
constexpr const char* kSettingsIcon = "sprites/ui/shell/icon_settings.png";

// The bands of the 540 x 960 screen; the battlefield lies between the header
// and the content area and is drawn by the world, so nothing opaque goes there.
constexpr float kScreenWidth = engine::RectTransform::kScreenWidth;
constexpr float kHeaderHeight = 110;
constexpr float kContentTop = 520;
constexpr float kContentHeight = 360;
// 520 + 360 = 880, which leaves 960 - 880 = 80 for the tab bar. A taller content area therefore
// takes its height from the bar, while the gap from 110 to 520 stays open for the battlefield.
constexpr float kBarTop = kContentTop + kContentHeight;
constexpr float kBarHeight = engine::RectTransform::kScreenHeight - kBarTop;

// Captions in the header are slightly see-through, so that the parchment figures beside them stand
// out.
const Color kLabel = Color{palette::kSoul.r, palette::kSoul.g, palette::kSoul.b, 0.85f};

engine::Text& Label(GameObject& parent, std::string name, float x, float y, float width,
                    float height, const std::string& text, float size, Color color,
                    TextAlignment alignment = TextAlignment::Center) {
  return ui::AddLabel(ui::Place(parent, std::move(name), x, y, width, height), text, size, color,
                      alignment);
}

// A picture that takes no touches: decoration must not swallow taps meant
// for the battlefield or the buttons behind it.
void Decoration(GameObject& object, const std::string& sprite) {
  ui::AddImage(object, sprite, Color::White()).raycastTarget = false;
}

// Adds the group and hides it through the panel manager's SetInactive. The object itself is not
// deactivated here.
PanelGroup& HiddenGroup(GameObject& object) {
  auto& group = object.AddComponent<PanelGroup>();
  PanelsManager::SetInactive(&group);
  return group;
}

// What BuildHeader hands on. Its parts hold just the header's containers at first; the tab bar and
// BuildInterfaceShell add theirs to the same object.
struct Header {
  GameObject& settingsButton;  // the settings window wires it up
  UI& view;
  ScreenParts parts;  // the header's share
};

// Lays out two rows, the balances with the settings button at the top and the counters below. Each
// row comes from a table whose entries say where in the UI view the created Text is to be stored.
Header BuildHeader(GameObject& canvas) {
  GameObject& header = ui::Place(canvas, "header", 0, 0, kScreenWidth, kHeaderHeight);
  Decoration(header, kHeaderBar);
  auto& view = header.AddComponent<UI>();

  struct Balance {
    const char* icon;
    const char* name;
    // The address of the view's own pointer, so that the loop can set it once the Text exists.
    engine::Text** field;
  };
  const Balance balances[] = {{shell::kSoulsIcon, "souls", &view.souls},
                              {shell::kSeedsIcon, "seeds", &view.seeds},
                              {shell::kIngotsIcon, "ingots", &view.ingots}};
  // Each balance and each counter sits in a container of its own, so that
  // a feature can show or hide it as a whole.
  GameObject* balanceGroups[3] = {};
  // Steps of 158 put the groups at 12, 170 and 328. The last ends at 328 + 152 = 480, just short
  // of the settings button at 484; wider groups would run under it.
  float x = 12;
  for (int i = 0; i < 3; ++i) {
    const Balance& balance = balances[i];
    GameObject& group = ui::Place(header, std::string(balance.name) + "Currency", x, 10, 152, 40);
    Decoration(ui::Place(group, std::string(balance.name) + "Icon", 0, 2, 36, 36), balance.icon);
    *balance.field = &Label(group, balance.name, 40, 0, 112, 40, "0", 24, palette::kParchment,
                            TextAlignment::Left);
    balanceGroups[i] = &group;
    x += 158;
  }

  GameObject& settingsButton = ui::Place(header, "settingsButton", 484, 8, 44, 44);
  ui::AddImage(settingsButton, kSettingsIcon, Color::White());
  settingsButton.AddComponent<engine::Button>();

  struct Counter {
    const char* group;
    const char* label;
    const char* labelName;
    const char* name;
    const char* initial;
    engine::Text** field;
  };
  const Counter counters[] = {
      {"waveContainer", "Wave", "waveLabel", "stageNumberText", "1", &view.stageNumberText},
      {"killsContainer", "Kills", "killsLabel", "killsText", "0", &view.killsText},
      {"treeProgress", "Tree", "treeLabel", "treeProgressionText", "0", &view.treeProgressionText},
      {"boostContainer", "Boost", "boostLabel", "gameSpeedDurationText", "00:00",
       &view.gameSpeedDurationText}};
  // Filled in the order of the table above, and read by index below.
  GameObject* counterGroups[4] = {};
  x = 0;
  for (int i = 0; i < 4; ++i) {
    const Counter& counter = counters[i];
    // Four quarters of 135, starting at 0, 135, 270 and 405. Within each the caption takes 8 to 60
    // and the figure 64 to 134, so a longer caption needs the figure moved as well.
    GameObject& group = ui::Place(header, counter.group, x, 60, kScreenWidth / 4, 40);
    Label(group, counter.labelName, 8, 0, 52, 40, counter.label, 18, kLabel, TextAlignment::Left);
    *counter.field = &Label(group, counter.name, 64, 0, 70, 40, counter.initial, 22,
                            palette::kParchment, TextAlignment::Left);
    counterGroups[i] = &group;
    x += kScreenWidth / 4;
  }
  ScreenParts parts;
  // The indices follow the rows of the two tables: reordering a table without changing these lines
  // would make a feature show or hide the wrong container.
  parts.soulsCurrency = balanceGroups[0];
  parts.seedsCurrency = balanceGroups[1];
  parts.ingotsCurrency = balanceGroups[2];
  parts.waveContainer = counterGroups[0];
  parts.killsContainer = counterGroups[1];
  parts.treeProgress = counterGroups[2];
  parts.boostTimer = counterGroups[3];
  return {settingsButton, view, parts};
}

// The four content panels and the four button strips, with the two unused
// ones; rituals shows at start.
void BuildContent(GameObject& canvas, PanelsManager& panels) {
  GameObject& area = ui::Place(canvas, "contentArea", 0, kContentTop, kScreenWidth, kContentHeight);
  Decoration(area, kContentFrame);

  GameObject& strips = ui::Place(area, "buttonStrips", 10, 8, kScreenWidth - 20, 52);
  // The rituals strip gets a plain, visible group, to match the rituals panel that shows at start.
  // The others start hidden, since all the strips fill the same rectangle.
  panels.ritualsButtonsPanel = &ui::Fill(strips, "ritualsButtonsPanel").AddComponent<PanelGroup>();
  panels.equipmentButtonsPanel = &HiddenGroup(ui::Fill(strips, "equipmentButtonsPanel"));
  panels.panelButton3 = &HiddenGroup(ui::Fill(strips, "panelButton3"));
  panels.artifactButtonsPanel = &HiddenGroup(ui::Fill(strips, "artifactButtonsPanel"));
  panels.shopButtonsPanel = &HiddenGroup(ui::Fill(strips, "shopButtonsPanel"));

  // Begins below the strips, which end at 8 + 52 = 60, and is 360 - 74 = 286 high, so it ends at
  // 350 and leaves 10 of the frame at the bottom.
  GameObject& view = ui::Place(area, "scrollRect", 10, 64, kScreenWidth - 20, kContentHeight - 74);
  panels.scrollRect = &view.AddComponent<engine::ScrollView>();

  // Makes a panel that fills the scroll view, on top of its siblings, so just one is meant to be
  // shown at a time. A null title leaves the panel without a heading.
  const auto panel = [&view](const char* name, const char* title, bool shown) -> PanelGroup& {
    GameObject& object = ui::Fill(view, name);
    PanelGroup& group = shown ? object.AddComponent<PanelGroup>() : HiddenGroup(object);
    if (title != nullptr) {
      Label(object, std::string(name) + "Title", 0, 6, kScreenWidth - 20, 40, title, 30,
            palette::kParchment)
          .bold = true;
    }
    return group;
  };
  panels.ritualsPanel = &panel("ritualsPanel", "Rituals", true);
  panels.equipmentPanel = &panel("equipmentPanel", "Equipment", false);
  panels.Panel3 = &panel("Panel3", nullptr, false);
  panels.artifactPanel = &panel("artifactPanel", "Relics", false);
  panels.shopPanel = &panel("shopPanel", "Shop", false);
  // The scroll view starts with the panel that is shown first; the two must be changed together.
  panels.scrollRect->content = &panels.ritualsPanel->gameObject();
}

// Makes one tab without its tap, which BuildTabBar adds. The index runs from 0 to 3 and gives
// anchors at 0.125, 0.375, 0.625 and 0.875 of the bar's width.
GameObject& Tab(GameObject& bar, const char* name, const char* label, int index) {
  GameObject& tab = bar.CreateChild(name);
  auto& rect = tab.AddComponent<engine::RectTransform>();
  // Anchored at the middle of its quarter, so that the fitter's size alone
  // lays the bar out on any width.
  rect.anchorMin = rect.anchorMax = {0.125f + 0.25f * static_cast<float>(index), 0.5f};
  rect.pivot = {0.5f, 0.5f};
  // (540 - 6) / 4 = 133.5 on the design width, the same formula the fitter applies to the real
  // width at Start. Centred in quarters of 135, the tabs are 1.5 apart.
  rect.sizeDelta = {(kScreenWidth - BottomButtonContentFitter::kMargin) / 4,
                    BottomButtonContentFitter::kButtonHeight};
  // The highlight marks the rituals tab before the first frame.
  ui::AddImage(tab, shell::kTabNormal, Color::White());
  tab.AddComponent<engine::Button>();
  ui::AddLabel(ui::LabelArea(tab, std::string(name) + "Label"), label, 22,
               SelectionHighlight::kPlainText);
  return tab;
}

// Reads the panel and strip pointers out of `panels` straight away, so BuildContent must have set
// them; set later, they would not reach the tap handlers.
void BuildTabBar(GameObject& canvas, const PanelsManager& panels, engine::AudioSource& effects,
                 ScreenParts& parts) {
  GameObject& bar = ui::Place(canvas, "bottomButtons", 0, kBarTop, kScreenWidth, kBarHeight);
  Decoration(bar, kBottomBar);
  auto& fitter = bar.AddComponent<BottomButtonContentFitter>();
  // The fitter measures this rectangle and does nothing without one.
  fitter.rectTransform = bar.GetComponent<engine::RectTransform>();
  auto& switcher = bar.AddComponent<BottomButtonsPanel>();
  auto& highlight = bar.AddComponent<SelectionHighlight>();
  highlight.selected = shell::kTabSelected;
  highlight.notSelected = shell::kTabNormal;

  // Pairs a tab with the panel and the strip that its tap brings up together.
  struct Entry {
    const char* name;
    const char* label;
    PanelGroup* panel;
    PanelGroup* strip;
  };
  const Entry entries[] = {
      {"ritualsTab", "Rituals", panels.ritualsPanel, panels.ritualsButtonsPanel},
      {"equipmentTab", "Equipment", panels.equipmentPanel, panels.equipmentButtonsPanel},
      {"relicsTab", "Relics", panels.artifactPanel, panels.artifactButtonsPanel},
      {"shopTab", "Shop", panels.shopPanel, panels.shopButtonsPanel}};
  GameObject* tabs[4] = {};
  for (int i = 0; i < 4; ++i) {
    const Entry& entry = entries[i];
    GameObject& tab = Tab(bar, entry.name, entry.label, i);
    tabs[i] = &tab;
    // The panel and strip pointers are copied, because the table they come from is gone when this
    // function returns. The components and the tab are captured by reference: they belong to the
    // scene's objects and must live as long as the button does.
    tab.GetComponent<engine::Button>()->AddListener(
        [&effects, &switcher, &highlight, &tab, panel = entry.panel, strip = entry.strip] {
          Settings::PlayEffect(effects, shell::kClickClip);
          // Panel and strip are switched by separate calls; leaving one out would show one tab's
          // buttons over another tab's panel.
          switcher.ShowPanel(panel);
          switcher.ShowButtonsPanel(strip);
          highlight.SelectTab(&tab);
        });
  }
  highlight.ritualsTab = tabs[0];
  highlight.equipmentTab = tabs[1];
  highlight.relicsTab = tabs[2];
  parts.ritualsTab = tabs[0];
  parts.equipmentTab = tabs[1];
  parts.relicsTab = tabs[2];
  parts.shopTab = tabs[3];

  // Waves has no tab of its own: the battlefield is always in view. It stays
  // outside the bar so that the bar's four quarters hold the four tabs.
  GameObject& waves = ui::Place(canvas, "wavesTab", 0, kBarTop, kScreenWidth / 4, kBarHeight);
  Decoration(waves, shell::kTabNormal);
  ui::AddLabel(ui::LabelArea(waves, "wavesTabLabel"), "Waves", 22, SelectionHighlight::kPlainText);
  // It occupies the same quarter as the rituals tab and is made after the bar, so while active it
  // would be drawn over that tab.
  waves.SetActive(false);
  highlight.wavesTab = &waves;
}

}  // namespace

// The canvas and the managers are made first, since the builders below store references and
// pointers to them.
InterfaceShellParts BuildInterfaceShell(engine::Scene& scene) {
  GameObject& music = scene.CreateObject("mainMusic");
  // Set up asleep: in a scene that already runs, the source would otherwise
  // wake, and decide not to play, before its clip is set.
  music.SetActive(false);
  auto& track = music.AddComponent<engine::AudioSource>();
  track.clip = shell::kMusicClip;
  track.loop = true;
  track.playOnAwake = true;
  track.volume = 0.6f;
  // Waking the object now lets playOnAwake start the track with its clip, loop and volume already
  // set.
  music.SetActive(true);

  GameObject& audio = scene.CreateObject("AudioManager");
  audio.AddComponent<AudioManager>().sound = {shell::kMusicClip, shell::kClickClip,
                                              shell::kToggleClip};
  // The speaker of the interface's sound effects.
  auto& effects = audio.AddComponent<engine::AudioSource>();

  scene.CreateObject("ScreenContainer").AddComponent<ScreenContainer>();
  auto& panels = scene.CreateObject("PanelsManager").AddComponent<PanelsManager>();
  auto& settings = scene.CreateObject("Settings").AddComponent<Settings>();
  settings.mainMusic = &music;

  GameObject& canvas = ui::Canvas(scene, "interface");
  // Kept as a modifiable local, because the tab bar, the guidance layer and the settings window
  // are still to be entered in its parts.
  Header header = BuildHeader(canvas);
  BuildContent(canvas, panels);
  BuildTabBar(canvas, panels, effects, header.parts);
  // An empty layer for the features' own controls, above the header, content and tab bar made
  // before it.
  GameObject& controls = ui::Fill(canvas, "featureControls");
  // Over the whole interface, the features' controls too, and under its
  // pop-up windows.
  header.parts.guidanceLayer = &ui::Fill(canvas, "guidance");
  // Built last so that the window covers everything else on the canvas. It also receives the
  // header's settings button, which has no tap handler until then.
  const SettingsWindowParts window =
      BuildSettingsWindow(canvas, settings, header.settingsButton, effects);
  // Found by name among the canvas's children, so this must come after the window is built and the
  // name must match the one given there.
  header.parts.settingsWindow = canvas.FindChild("settingsWindow");
  return {canvas, panels, header.view, header.parts, window, {controls}};
}

}  // namespace game
