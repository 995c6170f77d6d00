#include "framework/core/architecture.h"

#include "engine/runtime/service.h"
#include "framework/core/hooks.h"

namespace vorqa::framework {
namespace {

/// Makes the architecture a service, so that it ends with its Runtime.
struct ArchitectureHolder {
  std::unique_ptr<Architecture> instance;
};

}  // namespace

void IOCContainer::Register(const std::type_info& type, std::shared_ptr<void> instance) {
  instances_[type] = std::move(instance);
}

void* IOCContainer::Get(const std::type_info& type) const {
  const auto found = instances_.find(type);
  return found == instances_.end() ? nullptr : found->second.get();
}

Architecture& Architecture::Interface() {
  auto& instance = Service<ArchitectureHolder>().instance;
  if (!instance) {
    // Stored before it starts, because its members use it while they initialise.
    const auto& create = Hooks().createArchitecture;
    instance = create ? create() : std::make_unique<Architecture>();
    instance->Start();
  }
  return *instance;
}

bool Architecture::Exists() { return FindService<ArchitectureHolder>() != nullptr; }

void Architecture::InitWhenDue(std::shared_ptr<ArchitectureMember> member, Members& waiting) {
  if (inited_) {
    member->OnInit();
  } else {
    waiting.push_back(std::move(member));
  }
}

void Architecture::Start() {
  Init();
  for (Members* waiting : {&waitingModels_, &waitingSystems_}) {
    // By index, since a member may register another while it initialises.
    for (std::size_t i = 0; i < waiting->size(); ++i) (*waiting)[i]->OnInit();
    waiting->clear();
  }
  inited_ = true;
}

}  // namespace vorqa::framework
