/*
 * Compares two configurations field by field through tuples of references.
 */
#include "LogConfig.h"

#include <tuple>

namespace BrennUtil {

// A field added to LogConfig must be listed here too, or configurations differing only in it
// compare as equal.
static auto fields(const LogConfig &p_config)
{
    return std::tie(p_config.Enable, p_config.OutFlag, p_config.WithTime, p_config.WithMillisecond,
                    p_config.WithSrcFile, p_config.WithFunction, p_config.DestUrl,
                    p_config.Overwrite, p_config.FlushBufferImmediately,
                    p_config.GenNewLogFileDaily, p_config.LogFileDir, p_config.LogFileName);
}

bool LogConfig::operator==(const LogConfig &p_other) const
{
    return fields(*this) == fields(p_other);
}

} // namespace BrennUtil
