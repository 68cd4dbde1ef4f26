/*
 * Maps the sent-event marker to its table. The event name is both the key and the only column, so
 * a record's existence is the information.
 */
#include "data/storage/records/AnalyticEventCheckPoint.h"

namespace ramparion::DiskData {

const TableDescriptor<AnalyticEventCheckPoint>& AnalyticEventCheckPoint::Descriptor() {
    static const TableDescriptor<AnalyticEventCheckPoint> descriptor(
        "analytic_event_check_point", "AnalyticEventCheckPoint", "event_name",
        {Column("EventName", "event_name", &AnalyticEventCheckPoint::EventName)});
    return descriptor;
}

}  // namespace ramparion::DiskData
