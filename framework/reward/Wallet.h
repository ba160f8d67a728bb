#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "framework/data/GameAssetData.h"

namespace VosselCore::CasualGame::Reward {

// What a reward pays: a token wallet (an amount of a currency) or an item wallet (a
// collectible, in practice a skin).
class IRewardable {
public:
    virtual ~IRewardable() = default;
    // A copy that can be changed without touching the shared reward asset.
    [[nodiscard]] virtual std::shared_ptr<IRewardable> Clone() const = 0;
};

class IAmount {
public:
    virtual ~IAmount() = default;
    [[nodiscard]] virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
};

template <class T>
class Wallet : public IAmount, public IRewardable {
public:
    [[nodiscard]] int Amount() const final { return amount_; }
    void SetAmount(int amount) final { amount_ = amount; }
    [[nodiscard]] virtual const eng::Ref<T>& item() const { return item_; }

protected:
    Wallet() = default;
    Wallet(eng::Ref<T> item, int amount) : item_(std::move(item)), amount_(amount) {}
    virtual void SetItem(eng::Ref<T> item) { item_ = std::move(item); }

private:
    eng::Ref<T> item_;
    int amount_ = 0;
};

class TokenWallet final : public Wallet<Data::GameToken> {
public:
    TokenWallet() = default;
    TokenWallet(eng::Ref<Data::GameToken> token, int amount) : Wallet(std::move(token), amount) {}
    [[nodiscard]] std::shared_ptr<IRewardable> Clone() const override { return std::make_shared<TokenWallet>(*this); }
};

class ItemWallet final : public Wallet<Data::CollectibleData> {
public:
    ItemWallet() = default;
    ItemWallet(eng::Ref<Data::CollectibleData> item, int amount) : Wallet(std::move(item), amount) {}
    [[nodiscard]] std::shared_ptr<IRewardable> Clone() const override { return std::make_shared<ItemWallet>(*this); }
};

}  // namespace VosselCore::CasualGame::Reward
