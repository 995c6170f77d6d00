/*
 * Turns a tap on a theme cell into a choice, an ad or a download. OnClickItem finds the entry, and
 * the method for its kind checks what is still lacking. Backgrounds and card faces that are not on
 * the device pass through AskToDownload, and are chosen only when their download has arrived.
 * Callbacks carry copies of the theme or its key, because the grid may reuse the cell in the
 * meantime.
 */
#include <fmt/format.h>

#include "framework/audio/audio_kit.h"
#include "framework/ui/ui_kit.h"
#include "framework/util/file_utils.h"
#include "services/ads/ad_commands.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/records/tip_data.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "themes/catalogue/theme_assets.h"
#include "themes/commands/theme_commands.h"
#include "themes/panel/theme_bg_item.h"
#include "themes/panel/theme_panel.h"

namespace vorqa::themes {

using namespace services;
using namespace shell;

namespace {

/// Nobody can choose what they have not seen.
template <class Record>
bool HasPreview(const Record& theme) {
  return theme.isLocal || FileUtils::FileExists(LoadImageMgr::CachedPictureFile(theme.sUrl));
}

void PlaySelectSound() { AudioKit::PlaySound(AudioRes::COMMON_SELECT); }

}  // namespace

bool ThemeBgItem::IsLocked(const ThemeBgConfig& background) {
  // The ad query is asked last, only for a background that needs an ad and has not been unlocked.
  // A false answer leaves it unlocked.
  return background.isAdRewardOnly && !GetModel<UserModel>()->IsAdRewardBgUnlock(background.id) &&
         SendQuery<CheckAdsTurnState>();
}

void ThemeBgItem::OnClickItem() {
  if (Check->IsActiveSelf()) return;
  if (const auto* background = Background(); background && HasPreview(*background)) {
    ChooseBackground(*background);
  } else if (const auto* face = CardFace(); face && HasPreview(*face)) {
    // Even a face that is available goes on to load its bundle, so the choice changes in the
    // callback and not here.
    ChooseCardFace(*face);
  } else if (const auto* back = CardBack(); back && IsAvailable(*back)) {
    PlaySelectSound();
    SendCommand<ChangeCardBackCommand>(nowIndex);
  }
}

void ThemeBgItem::ChooseBackground(const ThemeBgConfig& background) {
  // The lock is tested before availability, so a locked background that is already on the device
  // still needs the ad.
  if (IsLocked(background)) {
    SendCommand<TryShowRewardAdCommand>(ENUM_AD_LOCATION::UnlockThemeBgReward,
                                        [background] { OnReward(background); });
  } else if (IsAvailable(background)) {
    PlaySelectSound();
    SendCommand<ChangeMainBgCommand>(background.id);
  } else {
    AskToDownload(background.size, [this, background] { DownloadRes(background); });
  }
}

void ThemeBgItem::OnReward(const ThemeBgConfig& background) {
  SendCommand<UnlockAdRewardBgCommand>(background.id);
  // Without the file, the reward only unlocks the background; the next tap then leads to the
  // download.
  if (!IsAvailable(background)) return;
  SendCommand<ChangeMainBgCommand>(background.id);
  const auto* panel = UIKit::GetPanel<ThemePanel>(PanelRes::GAME_THEMES);
  if (!panel || panel->HasRedrawn()) SendEvent<MainBgUpdate>();
}

void ThemeBgItem::ChooseCardFace(const ThemeCardFaceConfig& face) {
  if (!IsAvailable(face)) {
    // The key is captured now, since the question may be answered after the cell has received
    // another entry.
    return AskToDownload(face.size, [this, face, key = nowIndex] { DownloadCardFace(face, key); });
  }
  PlaySelectSound();
  DownloadCardFace(face, nowIndex);
}

void ThemeBgItem::AskToDownload(float megabytes, std::function<void()> download) {
  if (!GetModel<HallModel>()->IsShowDownloadTip) {
    PlaySelectSound();
    return download();
  }
  // The player may answer after the cell is gone, and the download uses the cell's members.
  const auto confirm = [self = Ref(this), download] {
    if (self) download();
  };
  UIKit::OpenPanel(PanelRes::GAME_DOWNLOAD_TIP,
                   {.uiData = DownloadTipData{.ResSize = megabytes, .Action = confirm}});
}

void ThemeBgItem::DownloadRes(const ThemeBgConfig& background) {
  if (!background.isAb) {
    // The panel's queue chooses each picture's background as it arrives.
    LoadImageHelper& queue = *node()->GetAbove<ThemePanel>()->loadImageHelper;
    return queue.LoadImage(background.url, background.id, ProgressDisplay(), nullptr);
  }
  const auto choose = [id = background.id](std::shared_ptr<Bundle> bundle) {
    // The bundle is handed over before the command makes its background the current one.
    LoadImageMgr::Instance().UpdateBgRes(std::move(bundle));
    SendCommand<ChangeMainBgCommand>(id);
  };
  loader_->LoadAssetBundleRes(background.url, background.isLocal, choose, ProgressDisplay());
}

void ThemeBgItem::DownloadCardFace(const ThemeCardFaceConfig& face, int key) {
  const std::string address = face.isLocal ? ShippedCardFace(key) : face.url;
  button_->scaleAnim = false;
  const auto choose = [this, key](std::shared_ptr<Bundle> bundle) {
    // Restored before the check, so that a rejected bundle also brings the tap animation back,
    // while the chosen face stays as it was.
    button_->scaleAnim = true;
    if (!LoadImageMgr::Instance().UpdateCardFaceRes(std::move(bundle))) return;
    SendCommand<ChangeCardFaceCommand>(key);
  };
  loader_->LoadAssetBundleRes(address, face.isLocal, choose);
}

}  // namespace vorqa::themes
