#pragma once

#include <QString>

// The captions of the run buttons, which also hold the run's state: the handlers compare
// them exactly.
namespace caption {
inline const QString kStart = QStringLiteral("Start");
inline const QString kStop = QStringLiteral("Stop");
inline const QString kPause = QStringLiteral("Pause");
inline const QString kResume = QStringLiteral("Resume");
} // namespace caption
