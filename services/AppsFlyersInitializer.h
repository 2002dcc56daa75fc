#pragma once
// A stand-alone starter of the attribution service for scenes that carry it: starts the service
// at its first frame and reports the conversion data once per install and the app-open data
// every time as analytics events. It stores no attribution source.
//
// The developer key is a deployment secret: it comes from the settings, never from scene data.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class AppsFlyersInitializer final : public engine::Component {
 public:
  std::string appID;
  std::string UWPAppID;
  bool isDebug = false;
  bool getConversionData = true;

  static void onConversionDataSuccess(const std::string& conversionData);
  static void onConversionDataFail(const std::string& error);
  static void onAppOpenAttribution(const std::string& attributionData);
  static void onAppOpenAttributionFailure(const std::string& error);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
};
