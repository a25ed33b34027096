#pragma once

#include <functional>
#include <string>

#include "core/PopUpBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace qb {

// Asks before an object is thrown away ("MARGE_GAME_DELETE_OBJECT"): the object's picture and
// the delete button, which throws it away; closing otherwise keeps it.
class PopUpMargeGameDeleteObject : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_DELETE_OBJECT";

    engine::Button* _deleteButton = nullptr;
    engine::Image* _image = nullptr;
    std::function<void()> deleteAction;

    std::string Key() const override { return kKey; }
    void SetSprite(const std::string& sprite);
    void SetDeleteAction(std::function<void()> p);
    void OnDelete();
    void Close() override;

protected:
    void OnFirstActive() override;
    // A prompt shown without a picture shows no empty frame.
    void OnEnable() override;
};

// Explains throwing objects away ("MARGE_GAME_DELETE_MANUAL").
class PopUpMargeGameDeleteManual : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_DELETE_MANUAL";
    std::string Key() const override { return kKey; }
};

}  // namespace qb
