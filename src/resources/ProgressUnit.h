#pragma once

#include "resources/ProgressInfo.h"

namespace Halvane {

/// Work whose progress a display can follow.
class IProgressUnit {
public:
    virtual ~IProgressUnit() = default;

    /// Always the same record, brought up to date.
    virtual Ref<ProgressInfo> GetProgressInfo() = 0;
    virtual void ResetProgress() = 0;
};

/// A unit that computes nothing: whoever drives the work writes into its record.
class ProgressUnit : public Object, public virtual IProgressUnit {
public:
    Ref<ProgressInfo> GetProgressInfo() override { return _progressInfo; }
    void SetProgressInfo(Ref<ProgressInfo> progressInfo) { _progressInfo = std::move(progressInfo); }

    void ResetProgress() override {
        if (_progressInfo) _progressInfo->Reset();
    }

private:
    Ref<ProgressInfo> _progressInfo = Make<ProgressInfo>();
};

/// The events of a progress display. The first two carry the unit.
struct ProgressEvent {
    static constexpr char OnAddProgressUnit[] = "OnAddProgressUnit";
    static constexpr char OnRemoveProgressUnit[] = "OnRemoveProgressUnit";
    static constexpr char OnComplete[] = "OnComplete";
};

}  // namespace Halvane
