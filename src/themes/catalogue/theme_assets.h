#pragma once

#include <memory>

#include "engine/draw/texture.h"
#include "shell/records/theme_records.h"

// What is on this device of the catalogues' themes.
namespace vorqa::themes {

/// Whether the theme is built in or has been downloaded.
bool IsAvailable(const shell::ThemeBgConfig& background);
bool IsAvailable(const shell::ThemeCardBackConfig& back);
bool IsAvailable(const shell::ThemeCardFaceConfig& face);

/// The preview of a built-in theme, and for any other the picture that stands in until its own has
/// arrived. Card backs and faces go by their key in the catalogue.
std::shared_ptr<engine::Texture> ShippedPreview(const shell::ThemeBgConfig& background);
std::shared_ptr<engine::Texture> ShippedPreview(const shell::ThemeCardBackConfig& back, int key);
std::shared_ptr<engine::Texture> ShippedPreview(const shell::ThemeCardFaceConfig& face, int key);

/// The bundle of a built-in card face.
std::string ShippedCardFace(int key);

}  // namespace vorqa::themes
