/*
 * Fills the album from the skin holder, then links the two by streams: taps go to the holder, and
 * the album is updated from the changes the holder reports.
 */
#include "drawing/extras/CollectionManager.h"

#include "analytics/FirebaseEventSender.h"
#include "drawing/extras/CollectionGenre.h"
#include "drawing/extras/SkinImageSetter.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace qb {

void CollectionManager::InitIfNeed() {
    if (inited_)
        return;
    inited_ = true;
    // Both must be set before the first call: inited_ is already true here, so a later call does
    // not try again.
    if (!_skinImageSetter || !_collectionGenre) {
        engine::Log::Error("CollectionManager: the skin holder or the album is missing");
        return;
    }
    SkinImageSetter& holder = *_skinImageSetter;
    CollectionGenre& genre = *_collectionGenre;
    genre.Init(holder.SkinSetList(), holder.UnlockedStates(), holder.SelectedSkinId());

    subscriptions_ +=
        holder.OnSelectedIdChanged().Subscribe([&genre](int id) { genre.SelectItem(id); });
    subscriptions_ += holder.OnUnlockedStatesChanged().Subscribe(
        [&genre](const SkinImageSetter::UnlockDictionary& dic) { genre.SetUnlockState(dic); });
    subscriptions_ += genre.OnSelected().Subscribe([&holder](int id) { holder.Select(id); });
    subscriptions_ += genre.OnActivated().Subscribe([this](int id) { UnlockWithAd(id); });
}

void CollectionManager::UnlockWithAd(int skinId) {
    // The ad may answer after the manager is gone, so the handle is tested before any member is
    // touched.
    RewardedAd::Show(rewardedAd_, [this, skinId, self = engine::HandleOf(this)](bool success) {
        if (!self.Get() || !success || !_skinImageSetter)
            return;
        // Unlocked before it is selected, so that the selection falls on an owned skin.
        _skinImageSetter->Unlock(skinId);
        _skinImageSetter->Select(skinId);
        if (FirebaseEventSender* sender = FirebaseEventSender::Instance())
            sender->PostEventOnPenSkinRWD();
    });
}

}  // namespace qb
