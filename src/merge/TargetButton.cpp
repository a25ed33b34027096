/*
 * Switches the tick object and fires the completion trigger; a reference left unassigned makes its
 * call do nothing.
 */
#include "merge/TargetButton.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace qb {

void TargetButton::Reset() {
    if (checkObj)
        checkObj->SetActive(false);
}

void TargetButton::Check() {
    if (checkObj)
        checkObj->SetActive(true);
}

void TargetButton::CompleteAnim() {
    if (_anim)
        _anim->SetTrigger(kCompleteTrigger);
}

}  // namespace qb
