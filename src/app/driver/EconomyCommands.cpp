/*
 * Provides the "wallet" command, which reports on three economy models and can credit or spend one
 * kind in one of them. Wallet fetches the models from the registry, offers the key to each through
 * ForKind until one recognises it, then adds the balances, used totals and locks of all three.
 * ModelView gives the models a common shape, so the same templates serve whole and fractional
 * amounts.
 */
#include "app/driver/EconomyCommands.h"

#include <limits>
#include <optional>
#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "core/Models.h"
#include "economy/KindNames.h"
#include "economy/ModelInventory.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"

namespace app {
namespace {

using nlohmann::json;

// One model's part of the reply: every known kind (0 when it has no entry) and every other kind
// the model holds (a save from a newer build), by name.
template <class Model>
struct ModelView {
    const char* name;
    // A reference, so changes made through a view reach the registered model. A const view still
    // allows them, because its constness does not extend to what the reference names.
    Model& model;

    json Balances() const { return ByKind(model.Items()); }
    json Used() const { return ByKind(model.UsedItemCounts()); }
    json Locked() const {
        json list = json::array();
        for (Kind kind : model.LockedItems())
            list.push_back(qb::KindName(kind));
        return list;
    }

    using Kind = typename Model::Amounts::key_type;
    using Amount = typename Model::Amounts::mapped_type;

    static const auto& Known() { return qb::KindNames<Kind>::kNames; }
    // The first pass fixes the set of known names, with zero where the model has no entry; the
    // second adds held kinds outside that table. Known kinds are written twice with the same
    // value, which does no harm.
    static json ByKind(const typename Model::Amounts& amounts) {
        json out = json::object();
        for (const auto& [kind, _] : Known()) {
            auto it = amounts.find(kind);
            out[qb::KindName(kind)] = it == amounts.end() ? Amount{} : it->second;
        }
        for (const auto& [kind, amount] : amounts)
            out[qb::KindName(kind)] = amount;
        return out;
    }
};

// Both checks come before GetModel, so a command sent too early gets an error that tells the
// caller what is not ready.
template <class Model>
Model& Registered(const char* name) {
    if (!qb::Models::Instance())
        throw DriverError("the model registry is not running yet (the stage scene starts it)");
    if (!qb::Models::HasModel<Model>())
        throw DriverError(std::string("no ") + name + " is registered");
    return qb::Models::GetModel<Model>();
}

// The upper bound is the largest int, so the cast below cannot lose anything.
std::optional<int> WholeAmount(const CommandFields& fields, const char* field) {
    if (auto n = fields.OptionalInteger(field, 0, std::numeric_limits<int>::max()))
        return static_cast<int>(*n);
    return std::nullopt;
}

std::optional<double> RealAmount(const CommandFields& fields, const char* field) {
    auto d = fields.OptionalNumber(field);
    if (d && *d < 0)
        throw DriverError(std::string("field ") + field + " must be zero or more");
    return d;
}

// The unnamed last parameter only selects the overload: passing a model's Amount{} picks whole
// numbers for int and fractions for double.
std::optional<int> AmountField(const CommandFields& f, const char* field, int) {
    return WholeAmount(f, field);
}
std::optional<double> AmountField(const CommandFields& f, const char* field, double) {
    return RealAmount(f, field);
}

// `key` names a kind of `view`'s model: reads `add` and `use` (both checked before either
// runs), credits, then spends, and describes the kind.
template <class Model>
std::optional<json> ForKind(const ModelView<Model>& view, const std::string& key,
                            const CommandFields& fields) {
    using View = ModelView<Model>;
    const auto kind = qb::KindFromName<typename View::Kind>(key);
    // An empty result means the key belongs to another model, not that the request failed; the
    // caller then tries the next one.
    if (!kind)
        return std::nullopt;
    const auto add = AmountField(fields, "add", typename View::Amount{});
    const auto use = AmountField(fields, "use", typename View::Amount{});
    json reply = {{"key", key}, {"model", view.name}};
    if (add)
        view.model.Add(*kind, *add);
    // Crediting first lets "add" 5 pay for "use" 3 in the same command. A refused spend is
    // reported as false rather than thrown, and the credit stays.
    if (use)
        reply["use_ok"] = view.model.TryUse(*kind, *use);
    const auto balance = view.model.GetCount(*kind);
    reply["value"] = balance;
    reply["used"] = view.model.GetUsedCount(*kind);
    reply["locked"] = view.model.IsLocked(*kind);
    reply["shown"] = qb::WalletView::GetString(static_cast<double>(balance));
    return reply;
}

json Wallet(const json& command) {
    CommandFields fields(command);
    const auto key = fields.OptionalString("key");
    // Without a key there is no kind to apply an amount to, so the request is refused rather than
    // answered as if it had worked.
    if (!key && (fields.Has("add") || fields.Has("use")))
        throw DriverError("add and use need a key (a currency or item name)");
    // All three models are looked up before anything is changed, so an unregistered one fails the
    // command with no credit made.
    const ModelView<qb::ModelWallet> wallet{"ModelWallet",
                                            Registered<qb::ModelWallet>("ModelWallet")};
    const ModelView<qb::ModelWalletDouble> walletDouble{
        "ModelWalletDouble", Registered<qb::ModelWalletDouble>("ModelWalletDouble")};
    const ModelView<qb::ModelInventory> inventory{"ModelInventory",
                                                  Registered<qb::ModelInventory>("ModelInventory")};

    json reply = json::object();
    if (key) {
        // The order matters: the first model that knows the name takes the amounts and the rest
        // are not asked, so they are applied once at most.
        std::optional<json> part = ForKind(wallet, *key, fields);
        if (!part)
            part = ForKind(walletDouble, *key, fields);
        if (!part)
            part = ForKind(inventory, *key, fields);
        if (!part)
            throw DriverError("no currency or item named '" + *key +
                              "' (Coin, MergeCash, MergeGiftTicket, MergeCoin, Hint)");
        reply = std::move(*part);
    }
    // Gathered after the credit and spend, so the totals already include them.
    reply["balances"] = {{wallet.name, wallet.Balances()},
                         {walletDouble.name, walletDouble.Balances()},
                         {inventory.name, inventory.Balances()}};
    reply["used_totals"] = {{wallet.name, wallet.Used()},
                            {walletDouble.name, walletDouble.Used()},
                            {inventory.name, inventory.Used()}};
    reply["locks"] = {{wallet.name, wallet.Locked()},
                      {walletDouble.name, walletDouble.Locked()},
                      {inventory.name, inventory.Locked()}};
    return reply;
}

}  // namespace

// Must run after CoreCommands::Register, which puts a "not available" placeholder under the same
// name; the later registration wins.
void EconomyCommands::Register(Driver& driver) {
    driver.RegisterCommand("wallet", Wallet);
}

}  // namespace app
