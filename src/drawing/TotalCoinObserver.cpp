#include "drawing/TotalCoinObserver.h"

#include "core/prefs/TotalCoin.h"

namespace qb {

void TotalCoinObserver::SingletonAwake() {
    Coin.SetValue(TotalCoin::Value());
    // Skip the value the subscription replays at once: it is the one just read.
    store_ = Coin.Skip(1).Subscribe([](const int& value) { TotalCoin::SetValue(value); });
}

}  // namespace qb
