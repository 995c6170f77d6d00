#include "framework/core/architecture.h"

#include "engine/runtime/service.h"
#include "framework/core/hooks.h"
#include "framework/util/type_name.h"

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

void Architecture::InitWhenDue(std::shared_ptr<ArchitectureMember> member, Members& waiting,
                               const char* kind) {
  if (inited_) {
    Initialise(*member, kind);
  } else {
    waiting.push_back(std::move(member));
  }
}

void Architecture::Initialise(ArchitectureMember& member, const char* kind) {
  Record("init", kind, typeid(member));
  member.OnInit();
}

void Architecture::Record(const char* step, const char* kind, const std::type_info& type) {
  history_.push_back(std::string(step) + ' ' + kind + ' ' + ShortTypeName(type));
}

void Architecture::Start() {
  Init();
  for (auto [waiting, kind] : {std::pair{&waitingModels_, kModel}, {&waitingSystems_, kSystem}}) {
    // By index, since a member may register another while it initialises.
    for (std::size_t i = 0; i < waiting->size(); ++i) Initialise(*(*waiting)[i], kind);
    waiting->clear();
  }
  inited_ = true;
}

}  // namespace vorqa::framework
