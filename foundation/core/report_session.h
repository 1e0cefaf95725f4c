// What a session of a report window sees of its window: a place for report
// lines. The frame's report document implements it; tests record the lines.
#pragma once

#include <string>

class ReportSink {
public:
    virtual ~ReportSink() = default;
    // Appends one line (the document adds CR LF).
    virtual void AppendLine(const std::string& text) = 0;
    // True while the window holds no text.
    virtual bool IsEmpty() const = 0;
};

// The session a report window owns (an extraction or a BCP session).
class CReportSession {
public:
    virtual ~CReportSession() = default;
};
