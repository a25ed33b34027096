#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/IModel.h"

namespace qb {

// Screen names as a stack, for screen-based flows.
class ModelScreenSequence : public IModel {
public:
    void Init(std::string screenName) {
        _screenSequence.clear();
        _screenSequence.push_back(std::move(screenName));
    }
    void Next(std::string screenName) { _screenSequence.push_back(std::move(screenName)); }
    void Back() {
        if (!_screenSequence.empty())
            _screenSequence.pop_back();
    }
    // The top of the stack; an empty stack is a programming error (std::logic_error).
    const std::string& GetCurrentScreen() const {
        if (_screenSequence.empty())
            throw std::logic_error("ModelScreenSequence: no current screen");
        return _screenSequence.back();
    }

private:
    std::vector<std::string> _screenSequence;
};

}  // namespace qb
