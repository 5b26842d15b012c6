#include "framework/holdra/DefaultDataStore.h"

#include "framework/holdra/Holdra.h"

namespace framework {

std::shared_ptr<Vaultra> DefaultDataStore::GetVaultra(VaultraErrorHandler error) {
    const auto config = Holdra::Config();
    return Vaultra::Preferences(Holdra::DefaultVaultraID, std::move(error),
                                !config || config->AutoSave);
}

} // namespace framework
