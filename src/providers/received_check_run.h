#pragma once

#include "chain_lookup.h"
#include "received_check.h"
#include "signing/trusted_issuers.h"

#include <QList>
#include <QPromise>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>

namespace vexo {

// What a check of received files takes from the window's thread before it starts, so that the
// worker reads nothing the window owns.
struct ReceivedCheckInputs {
    QStringList paths; // files and folders, as the user gave them
    QList<NodeTarget> nodes; // none: the chain is not asked
    std::chrono::milliseconds connectTimeout { 10'000 };
    std::chrono::milliseconds replyTimeout { 30'000 };
    // Called with the worker's own lookup, to keep the certificates its nodes present.
    std::function<void(ChainLookup &)> followCertificates;
    StoreQuestion inStore; // none: the user's store is not asked
    TrustedIssuers trusted;
};

// Runs on a worker thread: finds the files among the paths (folders searched through), then
// checks them one by one, each file's rows one result, the number of files the progress range.
// Stops once `cancelled` is set: the file in hand then gives no rows, as its node lookups may
// have been cut short. A path that is not there, or a folder without a file to check, gives a row
// saying so.
void checkReceivedFiles(QPromise<QList<ReceivedCertificate>> &promise, const ReceivedCheckInputs &inputs,
    const std::atomic_bool &cancelled);

} // namespace vexo
