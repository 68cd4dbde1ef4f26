/*
 * Counts the open requests for the overlay and switches its game object on at each Show and off
 * when the count returns to zero, ignoring surplus Hide calls.
 */
#include "framework/popups/PopupWaitingConnManager.h"

namespace ramparion {

void PopupWaitingConnManager::Awake() {
    MonoSingleton::Awake();
    if (gameObject()->IsDestroyed() || gameObject()->IsDestroyPending()) return;
    gameObject()->SetActive(false);
}

void PopupWaitingConnManager::Show() {
    ++requestShowCount;
    gameObject()->SetActive(true);
}

void PopupWaitingConnManager::Hide() {
    if (requestShowCount <= 0) return;
    if (--requestShowCount == 0) gameObject()->SetActive(false);
}

}  // namespace ramparion
