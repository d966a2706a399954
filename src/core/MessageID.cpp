/*
 * Expands GC_LIST_MessageID through GC_ENUM_DEFINE into the out-of-line definitions behind
 * MessageID.
 */
#include "core/MessageID.h"

GC_ENUM_DEFINE(MessageID, GC_LIST_MessageID);
