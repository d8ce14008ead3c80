#pragma once

namespace engine {

// Makes the running program see fonts that were installed or removed since it started: the
// system's font configuration rescans its folders and Qt rebuilds its font list from it.
void reloadSystemFonts();

}  // namespace engine
