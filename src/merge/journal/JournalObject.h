#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qb {

class KeyTextLocalizer;

// A page of the journal: one family's levels, in colour once seen on the board and as
// silhouettes before, its name, the count seen and a bar.
class JournalObject : public engine::Component {
public:
    engine::Text* _titleText = nullptr;
    KeyTextLocalizer* _titleKey = nullptr;
    engine::Text* _numText = nullptr;
    engine::Image* _barImage = nullptr;
    std::vector<engine::Image*> _images;

    void SetKind(const std::string& str);
    const std::string& Kind() const { return kind_; }

private:
    std::string kind_;
};

// A family button over the pages: the family's highest level seen, or a silhouette of its
// source when none was.
class JournalButton : public engine::Component {
public:
    engine::Button* _button = nullptr;
    engine::Image* _image = nullptr;

    void SetKind(const std::string& str);
    void OnClick(std::function<void()> p);
    const std::string& Kind() const { return kind_; }

private:
    std::string kind_;
};

}  // namespace qb
