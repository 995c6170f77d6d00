#pragma once

#include <string>
#include <utility>

#include "framework/core/roles.h"

namespace vorqa::shell {

/// Which launch of the game this is, counting from 1.
class GetPlayerLunchCountQuery final : public AbstractQuery<int> {
  int OnDo() override;
};

/// Whether less than a day has passed since the first launch.
class IsFirstDayQuery final : public AbstractQuery<bool> {
  bool OnDo() override;
};

/// Whether a rate-us dialog is due; asking takes the request.
class ShowRateUsQuery final : public AbstractQuery<bool> {
  bool OnDo() override;
};

/// Whether a bundle has been downloaded.
class CheckExistAssetsBundleQuery final : public AbstractQuery<bool> {
 public:
  explicit CheckExistAssetsBundleQuery(std::string name) : abName(std::move(name)) {}

  std::string abName;  ///< Without ".ab".

 private:
  bool OnDo() override;
};

}  // namespace vorqa::shell
