#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Where a remote value came from.
enum class RemoteValueSource { Static, Default, Remote };

// One value as the remote-config service hands it out: a text with numeric and boolean
// readings. A reading that does not fit the text throws RemoteValueError.
class RemoteValue {
public:
    RemoteValue() = default;
    RemoteValue(std::string text, RemoteValueSource source)
        : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    double DoubleValue() const;
    long long LongValue() const;
    bool BooleanValue() const;
    RemoteValueSource Source() const { return source_; }

private:
    std::string text_;
    RemoteValueSource source_ = RemoteValueSource::Static;
};

struct RemoteValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
