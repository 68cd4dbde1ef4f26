/*
 * Lights or empties a star by showing one of its two pictures and hiding the other.
 */
#include "services/Star.h"

namespace ramparion {

void Star::SetActiveStar() {
    if (_bg) _bg->SetActive(false);
    if (_front) _front->SetActive(true);
}

void Star::ShowEmpty() {
    if (_bg) _bg->SetActive(true);
    if (_front) _front->SetActive(false);
}

}  // namespace ramparion
