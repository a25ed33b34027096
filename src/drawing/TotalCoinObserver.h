#pragma once

#include "core/SingletonComponent.h"
#include "engine/observable/Observable.h"
#include "engine/observable/ReactiveProperty.h"
#include "engine/observable/Subscription.h"

namespace qb {

// The drawing coins as an observable value. It reads the stored total when it is created and
// writes every later change straight back to the preferences store.
class TotalCoinObserver : public SingletonComponent<TotalCoinObserver> {
public:
    engine::ReactiveProperty<int> Coin;

    static TotalCoinObserver* Singleton() { return Instance(); }
    engine::Observable<int> OnChangedCoin() const { return Coin.AsObservable(); }

protected:
    void SingletonAwake() override;

private:
    engine::Subscription store_;
};

}  // namespace qb
