#pragma once

#include "platform/vision/Copies.h"

#include <opencv2/dnn.hpp>

#include <QString>

namespace parvalo {

/// A neural network from share/parvalo/models, loaded on first use. OpenCV aborts when threads share one, so each
/// thread that runs it while others do gets a copy of its own.
class Network {
public:
    explicit Network(const QString& fileName);

    bool isInstalled() const;
    /// The values of the named outputs. Throws a Problem that says what to do when the model file is missing.
    std::vector<cv::Mat> run(const cv::Mat& input, const std::vector<std::string>& outputNames);

private:
    cv::dnn::Net load() const;

    QString m_path;
    Copies<cv::dnn::Net> m_copies;
};

} // namespace parvalo
