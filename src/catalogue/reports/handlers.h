/*
 * Declares the report handlers the command table points to; each works through the context it is
 * given.
 */
#pragma once
// The Reports commands.

class TCommandContext;

void actReportSectionCountExecute(TCommandContext& context);
void actReportSectionSizeBytesExecute(TCommandContext& context);
void actReportsMissingReportExecute(TCommandContext& context);
void actReportsMissingWrongExecute(TCommandContext& context);
