/*
 * Keeps listeners in a shared list that handles refer to only weakly. Entries whose owner is gone
 * are skipped by calls and swept out at the next addition.
 */
#include "framework/core/listeners.h"

#include <algorithm>
#include <vector>

namespace vorqa::framework {

/// One listener.
struct Listeners::Entry {
  Identity identity;
  Ref<Object> owner;
  std::function<void(const void*)> call;
};

/// Shared, so that a handle can tell when the listeners are gone.
struct Listeners::List {
  std::vector<std::shared_ptr<Entry>> entries;
};

Listeners::Listeners() : list_(std::make_shared<List>()) {}

CustomUnRegister Listeners::Add(Identity identity, Object* owner,
                                std::function<void(const void*)> call) {
  std::erase_if(list_->entries, [](const auto& entry) { return entry->owner.IsStale(); });
  const auto entry = std::make_shared<Entry>(Entry{identity, owner, std::move(call)});
  list_->entries.push_back(entry);
  return CustomUnRegister([weakList = std::weak_ptr(list_), weakEntry = std::weak_ptr(entry)] {
    // If the list is gone nothing happens, and an entry that was already removed matches nothing.
    if (const auto list = weakList.lock()) std::erase(list->entries, weakEntry.lock());
  });
}

void Listeners::Remove(Identity identity) {
  auto& entries = list_->entries;
  const auto latest = std::find_if(entries.rbegin(), entries.rend(),
                                   [&](const auto& entry) { return entry->identity == identity; });
  // A reverse iterator's base lies one past its element: for a match at index 2, base is 3, and
  // stepping on first gives 2.
  if (latest != entries.rend()) entries.erase(std::next(latest).base());
}

void Listeners::Call(const void* value) const {
  // The copy shares ownership of the entries, so a listener may remove itself without destroying
  // the function that is running.
  for (const auto& entry : std::vector(list_->entries)) {
    if (!entry->owner.IsStale()) entry->call(value);
  }
}

}  // namespace vorqa::framework
