/*
 * Draws the state of the active progress container. The screen is not told of changes: `OnFrame`
 * asks the manager for the container each time and sets the picture, title, bar, text and cancel
 * button from it, so a replaced container shows up on the next frame. Without a container the last
 * picture stays. The waiting dots run separately in a routine.
 */
#include "ui/loading/loading_screen.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/loading/loading_screen_manager.h"

LUM_DESCRIBE_ENUM(Ui::LoadingScreen::SizeType, B, KB, MB, GB)
LUM_DESCRIBE(Ui::LoadingScreen, Engine::Behaviour,
             Fields(m_DefaultLoadingSprite, m_DownloadInfoText, m_LoadingBar, m_LoadingBarParent,
                    m_DownloadDisplayText, m_DefaultDisplay, m_DefaultLoadingDisplayDotsText,
                    m_CancelButton, m_TitleText, m_NoFrameImage, m_CircleFrame, m_CircleFrameImage),
             Methods(OnCancelButton_Clicked))
LUM_DESCRIBE(Ui::LoadingScreenData, Engine::Behaviour, Fields(m_ScenesToBeEnabledFrom))

namespace Ui {

namespace {

constexpr int64_t MostBytesShown = 100;
constexpr int64_t BytesPerKilobyte = 1000;
constexpr int MostDots = 3;
constexpr float SecondsPerDot = 1;

LoadingScreenManager::Container GetActiveContainer() {
    return LoadingScreenManager::Instance()->GetActiveProgressContainer();
}

struct Figure {
    // `GetSizeType` writes `amount` as a side effect. This happens in the constructor's body,
    // after the member's initial 0 has been set, so the written value stays.
    explicit Figure(double bytes) { unit = EnumName(LoadingScreen::GetSizeType(bytes, amount)); }

    int64_t amount = 0;
    std::string unit;
};

}

LoadingScreen::SizeType LoadingScreen::GetSizeType(double a_Bytes, int64_t& a_Conversion) {
    // Fractions are dropped at both steps: 2560.7 bytes become 2560, and then 2 KB.
    a_Conversion = int64_t(a_Bytes);
    if (a_Conversion <= MostBytesShown)
        return SizeType::B;
    a_Conversion /= BytesPerKilobyte;
    return SizeType::KB;
}

void LoadingScreen::OnCancelButton_Clicked() {
    if (const auto container = GetActiveContainer())
        container->OnCancel();
    // Asks for the container again, because the cancel handlers may have ended or replaced the
    // loading screen.
    if (const auto container = GetActiveContainer())
        container->ShowCancelButton = false;
}

void LoadingScreen::OnCreate() {
    m_DownloadStartTime = Time::Now();
    StartRoutine(AnimateDots());
    // It may be made after this frame's hooks have run, and is drawn all the same.
    OnFrame();
}

void LoadingScreen::OnFrame() {
    const auto container = GetActiveContainer();
    if (!container)
        return;
    ShowImage(*container);
    if (m_TitleText) {
        m_TitleText->GetObject()->SetActive(true);
        m_TitleText->SetText(container->TitleText);
    }
    m_DownloadInfoText->SetActive(container->ShowDownloadText);

    // Anything but a download shows a full bar.
    const float progress = container->IsForDownload() ? container->GetProgress() : 1;
    m_LoadingBar->SetWidth(m_LoadingBarParent->GetWidth() * progress);

    // A download gets its text line only once its size is known and some progress is made; until
    // then the default display with the dots is shown.
    const bool hasLine =
        !container->DisplayText.empty() &&
        (!container->IsForDownload() || (container->GetSize() != 0 && progress > 0));
    m_DefaultDisplay->SetActive(!hasLine);
    m_DownloadDisplayText->GetObject()->SetActive(hasLine);
    if (hasLine)
        m_DownloadDisplayText->SetText(FormatDisplayText(*container));
    m_CancelButton->SetActive(container->ShowCancelButton);
}

Routine LoadingScreen::AnimateDots() {
    // Counts 1, 2, 3 and then 3 % 3 + 1 = 1 again, without an end.
    for (int dots = 1;; dots = dots % MostDots + 1) {
        m_DefaultLoadingDisplayDotsText->SetText(std::string(dots, '.'));
        co_await Seconds(SecondsPerDot);
    }
}

void LoadingScreen::ShowImage(const IProgresssContainer& container) {
    const Ref<Sprite> sprite = container.DisplaySprite;
    // The circle needs a sprite of the container's own; the default sprite appears without a
    // frame.
    const bool isFramed =
        sprite && container.ImageOptions.Frame == LoadingImageDisplayFrame::Circle;
    (isFramed ? m_CircleFrameImage : m_NoFrameImage)
        ->SetSprite(sprite ? sprite : m_DefaultLoadingSprite);
    m_CircleFrame->SetActive(isFramed);
    m_NoFrameImage->GetObject()->SetActive(!isFramed);
}

// Speed is the average since this screen was created. With a size of 5,000,000, half done after 5
// seconds, 2,500,000 bytes give 500 KB a second, 2500 KB so far and 5000 KB in total.
std::string LoadingScreen::FormatDisplayText(IProgresssContainer& container) const {
    const double size = double(std::max<int64_t>(container.GetSize(), 0));
    const double downloaded = size * container.GetProgress();
    // Can be zero, since `OnCreate` draws a frame right after taking the start time; the speed is
    // then 0 instead of a division by zero.
    const double elapsed = Time::Now() - m_DownloadStartTime;
    const Figure speed(elapsed > 0 ? downloaded / elapsed : 0);
    const Figure soFar(downloaded);
    const Figure total(size);
    // The order of the arguments matches the numbered places in the text: speed, amount so far and
    // total, each followed by its unit.
    return Format::Composite(container.DisplayText, speed.amount, speed.unit, soFar.amount,
                             soFar.unit, total.amount, total.unit);
}

void LoadingScreenData::CheckToEnable(const std::string& a_SceneBeingLoaded) {
    // Only ever switches on: a scene that is not in the list leaves the object as it was.
    if (std::ranges::count(m_ScenesToBeEnabledFrom, a_SceneBeingLoaded) > 0)
        GetObject()->SetActive(true);
}

}
