#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/observable/Subscription.h"
#include "engine/ui/Text.h"

namespace qb {

// A label that shows one balance of a wallet model and keeps it current: each time it is
// enabled (and when it first starts) it shows the balance, and while enabled it follows the
// model's OnValueChanged for its kind. A disabled view keeps the last value it showed.
//
// The model is resolved from the registry when none is given; the label and the animator are
// held by handle, so a view that outlives them only stops drawing.
template <class Model, class Kind>
class WalletViewBase : public engine::Component {
public:
    using Amount = typename Model::Amounts::mapped_type;

    Kind WalletKind;

    // Shows GetString(current); the double view rounds down to a whole number first.
    void ViewUpdate(double current);
    // Fires the animator's "pop" and shows GetString(value), never rounded down. Counting tweens
    // call it every frame to make the label tick up with a bounce.
    void PopValue(double value);
    // The wallet's change handler: shows `current` when the change is of this view's kind,
    // unless a count is running (the count shows the balance when it ends).
    void OnValueChanged(Kind kind, Amount prev, Amount current);
    // A count-up, for reward flights that credit at once but land over a while: from
    // BeginCount(from) the view shows `from` and moves only through PopValue; the wallet's own
    // changes wait until the last EndCount, which shows the balance. Counts may overlap; one
    // that never ends is dropped when the view is next enabled or disabled.
    void BeginCount(double from);
    void EndCount();
    bool IsCounting() const { return counts_ > 0; }

    Model* Wallet() const { return _modelWallet; }
    engine::Text* Label() const { return _text.Get(); }

    static constexpr const char* kPopTrigger = "pop";

protected:
    struct Options {
        bool floorFirst;      // ViewUpdate shows whole numbers, rounded down
        bool animRequired;    // a missing animator is an authoring error
        const char* logName;  // the view's class, for the log
    };
    WalletViewBase(Kind kind, engine::Text* text, engine::Animator* anim, Model* model,
                   Options options);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ResolveModel();
    void ShowBalance();
    void Show(double value);

    Model* _modelWallet;  // registry models live for the whole run, longer than any view
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Animator> _anim;
    Options options_;
    engine::Subscription subscription_;
    int counts_ = 0;
    bool reportedNoModel_ = false;
    bool reportedNoText_ = false;
    bool reportedNoAnim_ = false;
};

}  // namespace qb
