#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/PopUpBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace qb {

class DynamicPadding;
class JournalButton;
class JournalObject;
class ModelMergeObjectDatas;
class ScrollSynchronizer;

// The journal ("MARGE_GAME_JOURNAL"): a page per merge family over a strip of family buttons,
// the two scrolling in step. Pages and buttons are made once per popup life and refreshed
// from the collected set each time it shows, scrolled to `fourceKind`.
class PopUpMargeGameJournal : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_JOURNAL";

    const ModelMergeObjectDatas* _modelMergeObjectDatas = nullptr;
    // The page and button templates: each makes one under the parent it is given.
    std::function<JournalObject*(engine::GameObject& parent)> _journalObject;
    engine::GameObject* _journalObjectParent = nullptr;
    std::function<JournalButton*(engine::GameObject& parent)> _journalButton;
    engine::GameObject* _journalButtonParent = nullptr;
    DynamicPadding* _dynamicPadding = nullptr;
    ScrollSynchronizer* _scrollSynchronizer = nullptr;
    std::vector<JournalObject*> _journalList;
    std::vector<JournalButton*> _journalButtonList;
    engine::Button* _closeButton = nullptr;
    engine::Animator* _popupAnim = nullptr;
    // The width of a page (the popup's width).
    float width = 900.0f;
    bool isInit = false;
    std::string fourceKind;

    std::string Key() const override { return kKey; }

    void Init();
    void SetScroll(const std::string& kind);
    void CloseAnimEnd();
    // The families, in data order.
    std::vector<std::string> Kinds() const;

protected:
    void OnFirstActive() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnCloseButton();

    bool closing_ = false;
    int closingFrames_ = 0;
};

}  // namespace qb
