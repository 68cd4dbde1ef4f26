/*
 * Counts requests to block input and keeps the overlay object active while the count is above
 * zero. Every show adds one request and every effective hide takes one back, whichever variant is
 * used.
 */
#include "framework/popups/PopupPreventClickManager.h"

#include <algorithm>

namespace ramparion {

void PopupPreventClickManager::Awake() {
    MonoSingleton::Awake();
    // An object the base Awake has destroyed or marked for destruction must not become the
    // provider.
    if (gameObject()->IsDestroyed() || gameObject()->IsDestroyPending()) return;
    IPopupPreventClick::SetProvider(this);
    gameObject()->SetActive(false);
}

void PopupPreventClickManager::OnDestroy() {
    // A provider that has since been replaced by another object is left alone.
    if (IPopupPreventClick::Provider() == this) IPopupPreventClick::SetProvider(nullptr);
}

void PopupPreventClickManager::Show() {
    ++requestShowCount;
    gameObject()->SetActive(true);
}

void PopupPreventClickManager::ShowWithHash(const std::string& hash) {
    listHash.push_back(hash);
    Show();
}

void PopupPreventClickManager::ShowWithAutoHide(float secondsToHide) {
    Show();
    StartRoutine(AutoHideRt(secondsToHide));
}

void PopupPreventClickManager::Hide() {
    if (requestShowCount <= 0) return;
    --requestShowCount;
    if (requestShowCount == 0) HideAtZero();
}

void PopupPreventClickManager::HideWithHash(const std::string& hash) {
    if (requestShowCount <= 0) return;
    // Each call removes one matching entry, so a hash shown twice needs two hides. An unknown hash
    // leaves the count unchanged.
    auto it = std::find(listHash.begin(), listHash.end(), hash);
    if (it == listHash.end()) return;
    --requestShowCount;
    listHash.erase(it);
    if (requestShowCount == 0) HideAtZero();
}

void PopupPreventClickManager::WrapInShowHide(const std::function<void()>& action) {
    Show();
    try {
        if (action) action();
    } catch (...) {
        Hide();
        throw;
    }
    Hide();
}

void PopupPreventClickManager::HideAtZero() {
    // Drops pending auto-hides, which would otherwise take back a request made by a later Show.
    StopAllRoutines();
    gameObject()->SetActive(false);
}

engine::Routine PopupPreventClickManager::AutoHideRt(float secondsToHide) {
    co_await engine::WaitForSeconds(secondsToHide);
    Hide();
}

}  // namespace ramparion
