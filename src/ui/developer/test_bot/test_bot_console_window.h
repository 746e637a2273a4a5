#pragma once

#include "ui/developer/console/vyx_console.h"

namespace Ui {

class TestBot;

/// Shows what the test bot is doing, with buttons to pause and end it.
class TestBotConsoleWindow final : public vyxConsoleWindow {
public:
    explicit TestBotConsoleWindow(Ref<TestBot> bot);

    void UpdateTask(std::string text) { m_currentTask = std::move(text); }
    void UpdateSceneName(std::string name) { m_currentSceneName = std::move(name); }
    void DisplayError(const std::string& message, const std::string& stackTrace);

private:
    Rect DrawWindow(const Rect& rect) override;
    void DrawRows(float windowWidth);
    void DrawBotButtons(const Rect& row);
    void DrawRecorderRows(Rect row);

    Ref<TestBot> m_testBotRef;
    double m_startTime;
    /// None while the bot runs.
    std::optional<double> m_endTime;
    std::string m_currentTask = "Default Current Task Name";
    std::string m_currentSceneName = "No Scene Name Found";
    std::string m_displayedError = "No errors detected...";
};

}
