#pragma once

#include "framework/holdra/IHoldraDataStore.h"
#include "framework/singleton/Singleton.h"

namespace framework {

/// The inventory's default store: the preferences store "holdra", auto-saving as
/// `HoldraConfig::AutoSave` says.
class DefaultDataStore : public Singleton<DefaultDataStore>, public IHoldraDataStore {
public:
    std::shared_ptr<Vaultra> GetVaultra(VaultraErrorHandler error) override;

private:
    friend class Singleton<DefaultDataStore>;
    DefaultDataStore() = default;
};

} // namespace framework
