/*
 * Plays a clip resource frame by frame on the host's clock. ACM_OPEN loads the clip and resets
 * playback, ACM_PLAY sets the frame range and the time of the first step, onTick advances every
 * frame that is due, and nextTick tells the host when to call onTick again.
 */
#include "ui/controls/animation.h"

#include <algorithm>

namespace ui {

MessageResult Animation::onMessage(MessageId message, WParam wParam, LParam lParam) {
    switch (message) {
        case ACM_OPEN:
            playing_ = false;
            frame_ = 0;
            clipResource_ = static_cast<int>(lParam);
            clip_ = pictureSource().openClip(clipResource_);
            // A clip without frames counts as not opened, so ACM_PLAY never works with a last
            // frame of -1.
            if (clip_ && clip_->frameCount <= 0)
                clip_.reset();
            if (clip_ && hasStyle(ACS_AUTOPLAY))
                return onMessage(ACM_PLAY, static_cast<WParam>(-1), makeLong(0, 0xFFFF));
            return clip_ ? 1 : 0;
        case ACM_PLAY: {
            if (!clip_)
                return 0;
            const int last = clip_->frameCount - 1;
            // Both ends are clamped to the clip, and an end of 0xFFFF means its last frame, so for
            // a 10-frame clip makeLong(0, 0xFFFF) plays frames 0 to 9.
            from_ = std::min(static_cast<int>(lowWord(static_cast<std::uintptr_t>(lParam))), last);
            const unsigned to = highWord(static_cast<std::uintptr_t>(lParam));
            to_ = to == 0xFFFF ? last : std::min(static_cast<int>(to), last);
            repeats_ = static_cast<int>(static_cast<std::intptr_t>(wParam));
            frame_ = from_;
            playing_ = true;
            next_ = host().now() + clip_->frameDuration;
            return 1;
        }
        case ACM_STOP:
            playing_ = false;
            return 1;
        default:
            return 0;
    }
}

std::optional<Clock::time_point> Animation::nextTick() const {
    if (!playing_)
        return std::nullopt;
    return next_;
}

void Animation::onTick(Clock::time_point now) {
    // Steps through every frame due by now; advancing next_ from itself rather than from now keeps
    // the pace even when calls come late.
    while (playing_ && next_ <= now) {
        if (frame_ < to_) {
            ++frame_;
        } else if (repeats_ < 0 || repeats_ > 1) {
            if (repeats_ > 1)
                --repeats_;
            frame_ = from_;
        } else {
            playing_ = false;
            break;
        }
        next_ += clip_->frameDuration;
    }
}

void Animation::paint(Painter& painter, const PaintState&) const {
    painter.fillFace(rect());
    if (hasStyle(WS_BORDER))
        painter.frame(rect(), FrameShape::flat);
    if (!clip_)
        return;
    // The clip is centred on the whole control, border included: a border as
    // wide as a cell would cut a clip made to fit inside one a pixel wide.
    painter.picture(rect(), PictureRef{PictureRef::Kind::clipFrame, clipResource_, frame_});
}

std::optional<Point> Animation::caret() const {
    return look().areaCaret(rect());
}

void Animation::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::animation;
}

}  // namespace ui
