#pragma once

#include <concepts>
#include <utility>

#include "framework/core/architecture.h"

// A class may do with the architecture what the capabilities it derives from allow. The roles at
// the end of this file are the usual sets of them.
namespace vorqa::framework {

/// Reads models.
struct ICanGetModel {
  template <std::derived_from<AbstractModel> T>
  static T* GetModel() {
    return Architecture::Interface().Get<T>();
  }
};

/// Reaches systems.
struct ICanGetSystem {
  template <std::derived_from<AbstractSystem> T>
  static T* GetSystem() {
    return Architecture::Interface().Get<T>();
  }
};

/// Reaches utilities.
struct ICanGetUtility {
  template <std::derived_from<IUtility> T>
  static T* GetUtility() {
    return Architecture::Interface().Get<T>();
  }
};

/// Sends events: `SendEvent(GameVictoryEvent{.delay = 1})` or `SendEvent<GameHintEvent>()`. Their
/// handlers have run when the call returns.
struct ICanSendEvent {
  template <class Event>
  static void SendEvent(const Event& event = Event()) {
    Architecture::Interface().events().Send(event);
  }
};

/// Handles events.
struct ICanRegisterEvent {
  /// `RegisterEvent<&Table::OnUndo>(this)`, where the method takes the event. The handler of a node
  /// or component ends by itself when that is destroyed.
  template <auto Method, class Self>
  static CustomUnRegister RegisterEvent(Self* self) {
    return HandlersOf<ArgumentOf<Method>>().template Add<Method>(self);
  }
  /// `RegisterEvent<GameUndoEvent>(this, [this](const GameUndoEvent&) { ... })`. The handler ends
  /// with `owner`; without one, only through the returned handle.
  template <class Event, class Handler>
  static CustomUnRegister RegisterEvent(Object* owner, Handler handler) {
    return HandlersOf<Event>().template Add<Event>(owner, std::move(handler));
  }
  template <auto Method, class Self>
  static void UnRegisterEvent(Self* self) {
    HandlersOf<ArgumentOf<Method>>().template Remove<Method>(self);
  }

 private:
  template <class Event>
  static Listeners& HandlersOf() {
    return Architecture::Interface().events().HandlersOf<Event>();
  }
};

/// Runs commands, to their end.
struct ICanSendCommand {
  /// `SendCommand<MoveCommand>(from, to)` makes the command from its constructor's arguments.
  template <std::derived_from<AbstractCommand> Command, class... Args>
  static void SendCommand(Args&&... args) {
    Command command(std::forward<Args>(args)...);
    SendCommand(command);
  }
  /// The command stays the caller's, who may send it again.
  static void SendCommand(AbstractCommand& command);
  static void SendCommand(AbstractCommand&& command) { SendCommand(command); }
};

template <class Result>
class AbstractQuery;

/// Asks queries: `SendQuery(HasBundleQuery(name))` or `SendQuery<HasBundleQuery>(name)`.
struct ICanSendQuery {
  template <class Query, class... Args>
  static auto SendQuery(Args&&... args) -> typename Query::Answer {
    return SendQuery(Query(std::forward<Args>(args)...));
  }
  template <class Result>
  static Result SendQuery(AbstractQuery<Result>& query) {
    return query.OnDo();
  }
  template <class Result>
  static Result SendQuery(AbstractQuery<Result>&& query) {
    return query.OnDo();
  }
};

/// Every capability, for controllers and for the behaviours and panels that act as one.
struct IController : ICanGetModel,
                     ICanGetSystem,
                     ICanGetUtility,
                     ICanRegisterEvent,
                     ICanSendCommand,
                     ICanSendEvent,
                     ICanSendQuery {};

/// Marks a service that the architecture holds and never initialises.
class IUtility {};

/// Holds state, which it loads in OnInit.
class AbstractModel : public ArchitectureMember, public ICanGetUtility, public ICanSendEvent {};

/// Logic that several models share.
class AbstractSystem : public ArchitectureMember,
                       public ICanGetModel,
                       public ICanGetSystem,
                       public ICanGetUtility,
                       public ICanRegisterEvent,
                       public ICanSendEvent {};

/// Answers events for as long as the application runs; it registers its handlers in OnInit.
class AbstractController : public ArchitectureMember, public IController {};

/// One change: it updates and saves models first, and tells the views afterwards.
class AbstractCommand : public ICanGetModel,
                        public ICanGetSystem,
                        public ICanGetUtility,
                        public ICanSendCommand,
                        public ICanSendEvent,
                        public ICanSendQuery {
 public:
  virtual ~AbstractCommand() = default;

 protected:
  virtual void HandleModelData() {}
  virtual void HandleEvent() {}

 private:
  friend struct ICanSendCommand;
};

/// A question about the models.
template <class Result>
class AbstractQuery : public ICanGetModel, public ICanGetSystem, public ICanSendQuery {
 public:
  using Answer = Result;

  virtual ~AbstractQuery() = default;

 protected:
  virtual Result OnDo() = 0;

 private:
  friend struct ICanSendQuery;
};

inline void ICanSendCommand::SendCommand(AbstractCommand& command) {
  command.HandleModelData();
  command.HandleEvent();
}

}  // namespace vorqa::framework
