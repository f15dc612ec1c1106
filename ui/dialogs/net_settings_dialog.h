#pragma once

#include "store/proxy_settings.h"

#include <QDialog>

class QFormLayout;
class QLineEdit;

namespace tarvelo {

// "Network Play Settings": the proxy server the web services go through.
class TfmNetSettings : public QDialog {
  Q_OBJECT
 public:
  explicit TfmNetSettings(const TProxySettings& proxy, QWidget* parent = nullptr);
  // The fields as they stand.
  TProxySettings Proxy() const;

 private:
  QLineEdit* AddField(QFormLayout* form, const char* name, const QString& caption, const QString& text);

  QLineEdit* edAddress_;
  QLineEdit* edPort_;
  QLineEdit* edPassword_;
  QLineEdit* edUser_;
};

}  // namespace tarvelo
