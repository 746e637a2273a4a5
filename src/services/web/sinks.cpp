/*
 * Takes analytics, frame logs and bug reports from anyone and keeps them as files under one data
 * folder. The handlers check the input and pass it to the context's Sinks: analytics and frame
 * logs become lines of a log through Append, while a bug report gets a folder of its own through
 * Write. Append holds the mutex from the size check to the end of the write, so threads cannot mix
 * their lines or both move a full log. Write takes no lock, so its callers must choose paths that
 * do not clash.
 */
#include "services/web/sinks.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "services/web/accounts/secrets.h"
#include "services/web/routes.h"
#include "services/web/web_context.h"

#include <fstream>

namespace Services {

namespace {

namespace fs = std::filesystem;

// Append tests this before it writes, so a log can end up longer than 16 MiB by its last line.
constexpr uintmax_t FullLogBytes = 16 << 20;
constexpr size_t MaxFrameLogBytes = 64 << 10;
constexpr size_t MaxReportFieldLength = 20'000;
// A part's file name becomes part of the path written to, so TakeBugReport accepts these exact
// names and no others.
constexpr std::array<std::string_view, 2> BugReportFiles = {"PlayerLog.txt", "Screenshot.png"};

Reply TakeAnalytics(ApiCall& call) {
    ValueMap entry{{"time", call.nowMs}, {"suite", call.Path("suite")}};
    // emplace leaves an existing entry alone, so a variable called "time" or "suite" does not
    // replace the values set above.
    for (const auto& [name, value] : call.request.query)
        entry.emplace(CheckText(name, "A variable's name", MaxReportFieldLength), value);
    call.context.sinks.Append("analytics.jsonl", std::move(entry));
    return Reply::Done();
}

Reply TakeFrameLog(ApiCall& call) {
    Require(call.request.body.size() <= MaxFrameLogBytes, Status::TooLarge,
            "The frame log is too large.");
    call.context.sinks.Append("frame_logs.jsonl", call.JsonBody());
    return Reply::Done();
}

/// Answers with where the report lies, in place of a card's address.
Reply TakeBugReport(ApiCall& call) {
    ValueMap fields;
    // These point into call.request.parts, which outlives them. Nothing is written until all parts
    // have passed, so a refused report leaves no files behind.
    std::vector<const FormPart*> files;
    for (const FormPart& part : call.request.parts) {
        if (part.fileName.empty()) {
            fields.emplace(CheckText(part.name, "A field's name", MaxReportFieldLength),
                           CheckText(part.content, "A field", MaxReportFieldLength));
            continue;
        }
        Require(std::ranges::count(BugReportFiles, part.fileName) > 0, Status::BadRequest,
                "A bug report takes a log and a screenshot, and no other file.");
        files.push_back(&part);
    }
    Require(!fields.empty(), Status::BadRequest, "The bug report is empty.");

    // The random ending keeps apart two reports that arrive in the same millisecond.
    const fs::path folder = fmt::format("bug_reports/{}-{}", call.nowMs, RandomHex(4));
    call.context.sinks.Write(folder / "report.json", Json::Write(std::move(fields), true));
    for (const FormPart* file : files)
        call.context.sinks.Write(folder / file->fileName, file->content);
    return Reply::PlainText(folder.string());
}

}

void Sinks::Append(std::string_view logName, const Value& entry) {
    const std::scoped_lock lock(m_Mutex);
    const fs::path log = m_Folder / logName;
    if (Files::Exists(log) && fs::file_size(log) >= FullLogBytes)
        fs::rename(log, log.string() + ".old");
    std::ofstream stream(log, std::ios::app);
    // std::endl flushes, so a full disk shows up in this test; otherwise the error would come when
    // the stream closes, where nobody looks.
    if (!(stream << Json::Write(entry) << std::endl))
        throw std::runtime_error(fmt::format("Cannot write {}", log.string()));
}

void Sinks::Write(const fs::path& path, std::string_view content) const {
    Files::WriteAtomically(m_Folder / path, content);
}

Routes SinkRoutes() {
    return {
        {"GET", "b/ss/{suite}/0", Access::Anyone, TakeAnalytics},
        {"POST", "FrameLogData", Access::Anyone, TakeFrameLog},
        {"POST", "TrelloBugReport", Access::Anyone, TakeBugReport},
    };
}

}
