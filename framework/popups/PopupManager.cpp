/*
 * Keeps the list of open popups and answers questions about their canvases. InstantiatePopup makes
 * a shell from the template, so Initialize has to run first with one. AddPopup registers a popup
 * and listens for its destruction; OnPopupDestroyed then takes it off the list, releases its
 * content and tells the manager's own listeners.
 */
#include "framework/popups/PopupManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "framework/NullReferenceException.h"

namespace ramparion {

void PopupManager::Initialize(std::shared_ptr<const engine::Prefab> template_) {
    // The first call decides the template; later ones are ignored.
    if (isInitialize) return;
    prfPopup = std::move(template_);
    isInitialize = true;
}

PopupUICtrl* PopupManager::InstantiatePopup() {
    if (!prfPopup) throw NullReferenceException("PopupManager has no popup template");
    engine::GameObject* shell = prfPopup->Instantiate(nullptr);
    auto* ctrl = shell->GetComponent<PopupUICtrl>();
    if (!ctrl) {
        engine::DestroyImmediate(shell);
        throw std::runtime_error("The popup template has no PopupUICtrl");
    }
    return ctrl;
}

void PopupManager::AddPopup(PopupUICtrl* popupUICtrl) {
    popups.emplace_back(popupUICtrl);
    // Through Instance(): a popup may outlive a manager reset between tests.
    popupUICtrl->OnDestroyEvent.Add([](PopupUICtrl* p) { Instance().OnPopupDestroyed(p); }, this);
}

void PopupManager::OnPopupDestroyed(PopupUICtrl* popup) {
    auto it = std::find_if(popups.begin(), popups.end(),
                           [popup](const engine::Ref<PopupUICtrl>& r) { return r.get() == popup; });
    // A popup that is not listed ends here, so a repeated notification neither releases the
    // content twice nor raises the event twice.
    if (it == popups.end()) return;
    // Erased before the event is raised, so listeners that query the manager no longer find this
    // popup.
    popups.erase(it);
    popup->OnDestroyEvent.Remove(this);
    if (engine::GameObject* content = popup->ContentGO())
        engine::AssetRegistry::Current().ReleaseInstance(content);
    OnPopupDestroyEvent.Invoke(popup);
}

int32_t PopupManager::GetMaxSortingOrder(engine::RenderMode renderMode) const {
    std::vector<PopupUICtrl*> open = Popups();
    if (open.empty()) return 0;
    // Starts at the lowest value so that negative orders count too: -5 and -2 give -2.
    int32_t best = std::numeric_limits<int32_t>::min();
    for (PopupUICtrl* p : open) {
        engine::Canvas* canvas = p->PopupCanvas();
        if (canvas && canvas->renderMode() == renderMode)
            best = std::max(best, canvas->sortingOrder());
    }
    return best;
}

float PopupManager::GetMinPlanDistance(engine::RenderMode renderMode) const {
    std::vector<PopupUICtrl*> open = Popups();
    bool anyRecorded = std::any_of(open.begin(), open.end(), [renderMode](PopupUICtrl* p) {
        return p->canvasRenderMode == renderMode;
    });
    if (!anyRecorded) return kDefaultPlaneDistance;
    // Starts high so that nearer canvases replace it: distances 100 and 90 give 90.
    float best = 2147483648.0f;
    for (PopupUICtrl* p : open) {
        engine::Canvas* canvas = p->PopupCanvas();
        if (canvas && canvas->renderMode() == renderMode)
            best = std::min(best, canvas->planeDistance());
    }
    return best;
}

void PopupManager::ForceDestroyAll() {
    // A hide callback may close another popup or open one: walk a snapshot.
    const std::vector<engine::Ref<PopupUICtrl>> open = popups;
    // Each Ref is tested at its turn, since closing an earlier popup may have destroyed this one.
    // Popups opened during the walk are not in the snapshot and stay open.
    for (const auto& p : open)
        if (p) p->DestroyPopup();
}

// Keeps the order of registration and skips Refs that no longer resolve, without erasing them from
// the list.
std::vector<PopupUICtrl*> PopupManager::Popups() const {
    std::vector<PopupUICtrl*> out;
    for (const auto& r : popups)
        if (PopupUICtrl* p = r.get()) out.push_back(p);
    return out;
}

}  // namespace ramparion
