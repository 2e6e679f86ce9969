#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcElectrum) // vexo.electrum: the ElectrumX client and its state object
