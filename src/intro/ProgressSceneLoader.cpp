/*
 * Drives a scene load from one routine: LoadScene shows the overlay, then BeginLoad copies the
 * progress to the bar once a frame until the load is done and hides the overlay. The loader must
 * survive the scene change, since this routine is what takes the overlay down.
 */
#include "intro/ProgressSceneLoader.h"

#include <string>

#include "platform/Engine.h"
#include "platform/PanelGroup.h"

namespace game {

void ProgressSceneLoader::Awake() {
  if (auto* overlay = gameObject().GetComponentInChildren<engine::PanelGroup>(true))
    canvas = &overlay->gameObject();
  engine().DontDestroyOnLoad(gameObject());
}

void ProgressSceneLoader::LoadScene(int sceneNumber) {
  // Reset before the overlay shows, so the last load's figure is not seen.
  UpdateProgressUI(0);
  if (canvas != nullptr) canvas->SetActive(true);
  StartRoutine(BeginLoad(sceneNumber));
}

engine::Routine ProgressSceneLoader::BeginLoad(int sceneNumber) {
  operation = engine().LoadSceneAsync(sceneNumber);
  while (true) {
    // Read before the progress, so the final pass paints a value taken after the load has
    // finished.
    const bool done = operation->isDone();
    UpdateProgressUI(operation->progress());
    if (done) {
      operation.reset();
      if (canvas != nullptr) canvas->SetActive(false);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void ProgressSceneLoader::UpdateProgressUI(float progress) {
  if (slider != nullptr) slider->SetValue(progress);
  if (progressText != nullptr)
    progressText->text = std::to_string(static_cast<int>(progress * 100.0f)) + "%";
}

void ProgressSceneLoader::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(progressText);
  map.Remap(slider);
  map.Remap(canvas);
}

}  // namespace game
