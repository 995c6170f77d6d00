#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/core/type_event_system.h"

namespace vorqa::framework {

class AbstractController;
class AbstractModel;
class AbstractSystem;
class IUtility;

/// Something that the architecture owns and initialises once.
class ArchitectureMember {
 public:
  ArchitectureMember() = default;
  ArchitectureMember(const ArchitectureMember&) = delete;
  ArchitectureMember& operator=(const ArchitectureMember&) = delete;
  virtual ~ArchitectureMember() = default;

 protected:
  virtual void OnInit() {}

 private:
  friend class Architecture;
};

/// Holds one object of each type.
class IOCContainer {
 public:
  /// Replaces an earlier one of the type.
  void Register(const std::type_info& type, std::shared_ptr<void> instance);
  void* Get(const std::type_info& type) const;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
};

/// The application's core: it owns the models, systems, utilities and controllers, and the event
/// bus. Everything else uses it through the capabilities of roles.h.
class Architecture {
 public:
  Architecture() = default;
  Architecture(const Architecture&) = delete;
  Architecture& operator=(const Architecture&) = delete;
  virtual ~Architecture() = default;

  /// The running Runtime's architecture. The first call makes it (see FrameworkHooks), runs Init,
  /// and then initialises the models and after them the systems, in the order of registration.
  static Architecture& Interface();
  static bool Exists();

  template <std::derived_from<AbstractModel> T>
  void RegisterModel() {
    InitWhenDue(Register<T>(kModel), waitingModels_, kModel);
  }
  template <std::derived_from<AbstractSystem> T>
  void RegisterSystem() {
    InitWhenDue(Register<T>(kSystem), waitingSystems_, kSystem);
  }
  template <std::derived_from<IUtility> T>
  void RegisterUtility() {
    Register<T>(kUtility);
  }
  /// A controller is initialised at once, and cannot be fetched.
  template <std::derived_from<AbstractController> T>
  void RegisterController() {
    controllers_.push_back(std::make_unique<T>());
    Record("register", kController, typeid(T));
    Initialise(*controllers_.back(), kController);
  }

  /// The model, system or utility of that type; null when none was registered.
  template <class T>
  T* Get() const {
    return static_cast<T*>(container_.Get(typeid(T)));
  }

  TypeEventSystem& events() { return events_; }

  /// What it has done so far, in order, such as "register model HallModel" and "init model
  /// HallModel": how the application's members came up, which they rely on.
  const std::vector<std::string>& history() const { return history_; }

 protected:
  /// Registers the application's members.
  virtual void Init() {}

 private:
  using Members = std::vector<std::shared_ptr<ArchitectureMember>>;

  static constexpr const char* kSystem = "system";
  static constexpr const char* kModel = "model";
  static constexpr const char* kUtility = "utility";
  static constexpr const char* kController = "controller";

  template <class T>
  std::shared_ptr<T> Register(const char* kind) {
    auto member = std::make_shared<T>();
    container_.Register(typeid(T), member);
    Record("register", kind, typeid(T));
    return member;
  }
  void InitWhenDue(std::shared_ptr<ArchitectureMember> member, Members& waiting, const char* kind);
  void Initialise(ArchitectureMember& member, const char* kind);
  void Record(const char* step, const char* kind, const std::type_info& type);
  void Start();

  TypeEventSystem events_;
  IOCContainer container_;
  std::vector<std::unique_ptr<ArchitectureMember>> controllers_;
  Members waitingModels_;
  Members waitingSystems_;
  std::vector<std::string> history_;
  bool inited_ = false;
};

}  // namespace vorqa::framework
