#pragma once

#include <opencv2/dnn.hpp>

#include <QString>

#include <mutex>

namespace parvalo {

/// A neural network from share/parvalo/models, loaded on first use. Threads take turns at it.
class Network {
public:
    explicit Network(const QString& fileName);

    bool isInstalled() const;
    /// The values of the named outputs. Throws a Problem that says what to do when the model file is missing.
    std::vector<cv::Mat> run(const cv::Mat& input, const std::vector<std::string>& outputNames);

private:
    QString m_path;
    std::mutex m_mutex;
    cv::dnn::Net m_net;
};

} // namespace parvalo
