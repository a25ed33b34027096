#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

class GridItem;
class InfiniteVerticalGridScroll;

// The level list: a grid of every level, of which the player may replay any up to the first
// unsolved one. Choosing one closes the list and tells the stage flow its 0-based index.
class StageListManager : public engine::Component {
public:
    using DayLabel = std::function<std::string(int level)>;
    // The sprite of a level's finished picture (1-based level); empty for none.
    using Thumbnail = std::function<std::string(int level)>;

    InfiniteVerticalGridScroll* _stageList = nullptr;
    engine::GameObject* _stageBg = nullptr;  // the backdrop (the list's popup, when it is one)
    engine::Button* _stageListOpenBtn = nullptr;
    engine::Button* _stageListCloseBtn = nullptr;

    // The 0-based index of each chosen level.
    engine::Observable<int> OnClickOne() const { return _clickOneSbj.AsObservable(); }

    void SetActive(bool isActive);
    bool IsActive() const;
    void SetView(int index, engine::GameObject* item);
    void ChangeState(GridItem& item);
    // Waits a frame, then sizes the list to the remote stage list.
    engine::Routine SetMaxCount();

    // The level label ("Day 7"); the localised one when the app provides it.
    void SetDayLabel(DayLabel label) { dayLabel_ = std::move(label); }
    static std::string DefaultDayLabel(int level);
    // Where cleared levels take their pictures from; without it cleared cells show none.
    void SetThumbnail(Thumbnail thumbnail) { thumbnail_ = std::move(thumbnail); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyMaxCount();

    engine::Subject<int> _clickOneSbj;
    DayLabel dayLabel_;
    Thumbnail thumbnail_;
    std::uint64_t fetchedId_ = 0;
};

}  // namespace qb
