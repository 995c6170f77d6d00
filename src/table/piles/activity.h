#pragma once

#include <memory>

namespace vorqa::table {

/// Something that goes on for as long as anybody holds it. A routine keeps its hold in a local, so
/// the activity ends with the routine however that ends.
class Activity {
 public:
  using Hold = std::shared_ptr<const void>;

  Activity() = default;
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;

  [[nodiscard]] Hold Begin() const { return token_; }
  explicit operator bool() const { return token_.use_count() > 1; }

 private:
  Hold token_ = std::make_shared<char>();
};

}  // namespace vorqa::table
