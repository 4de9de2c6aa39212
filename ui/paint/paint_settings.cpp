// What every look paints with: the appearance and the pictures. The window module is a
// program image of its own, with its own copy of these; it is handed the loading program's
// (shareAppearance, setPictureSource), so that both draw alike.

#include "ui/paint/appearance.h"
#include "ui/paint/picture_source.h"

namespace ui {

namespace {

Appearance*& sharedAppearance() {
    static Appearance own;
    static Appearance* current = &own;
    return current;
}

PictureSource*& installedSource() {
    static PictureSource* source = nullptr;
    return source;
}

}  // namespace

Appearance& appearance() {
    return *sharedAppearance();
}

void shareAppearance(Appearance& appearance) {
    sharedAppearance() = &appearance;
}

PictureSource& pictureSource() {
    static PictureSource placeholders;
    PictureSource* source = installedSource();
    return source ? *source : placeholders;
}

void setPictureSource(PictureSource* source) {
    installedSource() = source;
}

}  // namespace ui
